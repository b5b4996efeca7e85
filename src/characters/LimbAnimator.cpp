/*
 * Gathers the mesh animators under a limb's node and its FollowLimb on creation, then moves all
 * those animators to a frame together.
 */
#include "characters/LimbAnimator.h"

#include "characters/FollowLimb.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(LimbAnimator, ComponentContainer);

void LimbAnimator::OnCreate() {
  ComponentContainer::OnCreate();
  GetAnimatorsInHierarchyRecursively(transform(), animators_);
  followLimb_ = GetSafeComponent<FollowLimb>();
}

void LimbAnimator::ShowFrame(int frame) const {
  for (Ref<MeshAnimator> animator : animators_) animator->Jump(frame, 0);
}
