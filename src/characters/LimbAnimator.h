#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class FollowLimb;

/// What arms and legs share: a `FollowLimb` on the same node, and mesh animators with a frame for each pose.
class LimbAnimator : public ComponentContainer {
 public:
  void OnCreate() override;

  Ref<FollowLimb> GetFollowLimb() const { return followLimb_; }
  /// The sleeve or pant leg, which comes first in the limb's hierarchy.
  Ref<MeshAnimator> GetClothingAnimator() const { return animators_.First(); }

 protected:
  void ShowFrame(int frame) const;

 private:
  List<Ref<MeshAnimator>> animators_;
  Ref<FollowLimb> followLimb_;
};
