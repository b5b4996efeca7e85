#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Shows another frame while its object is on a `BobStuffOnSurface`.
class AnimateOnBobSurface : public Behaviour {
 public:
  Ref<MeshAnimator> Animator;
  int OnSurfaceFrame = 0;

  void Animate(bool on);

 private:
  std::optional<int> savedFrame_;
};
