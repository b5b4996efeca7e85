#pragma once

#include "engine/Engine.h"

/// Lets the item on its node fall, a frame after it has started.
class ForceDropOnStart : public Behaviour {
 protected:
  void OnFirstFrame() override;

 private:
  Routine Drop();
};
