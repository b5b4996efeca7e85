#pragma once

#include "graphics/GraphicsForward.h"
#include "placement/TouchInputParser.h"

/// Shows a random frame each time that the touch area on its node is let go, like a die.
class RandomFrameOnTap : public Behaviour {
 public:
  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> Animation;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void RandomFrame(const VTouch& touch, bool inside);
};
