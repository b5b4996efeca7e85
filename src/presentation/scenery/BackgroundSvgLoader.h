#pragma once

#include "engine/Engine.h"

/// Marks a node as a placeholder, which goes at its first frame.
class BackgroundSvgLoader : public Behaviour {
 protected:
  void OnFirstFrame() override;
};
