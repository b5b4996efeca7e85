#pragma once

#include "engine/Engine.h"

/// Gives its node's drawing a colour at the start.
class SvgMeshTint : public Behaviour {
 public:
  Color32 TintColor{255, 255, 255};

 protected:
  void OnFirstFrame() override;
};
