#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// A second animator that changes its frame while the object on its node is dragged.
class OnTouchAnimationExtender : public Behaviour {
 public:
  Ref<MeshAnimator> OnTouchAnimator;

  void Jump(int frame);
  void Animate();
};
