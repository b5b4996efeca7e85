#pragma once

#include "engine/Engine.h"

/// The first scene's behaviour: loads the vector bundles if they come in an expansion file, then the intro scene.
class LoadObb : public Behaviour {
 protected:
  void OnFirstFrame() override;

 private:
  Routine LoadIntro();
};
