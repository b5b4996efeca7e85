/*
 * Counts the things standing on a surface to choose between its two looping animations and to show
 * or hide a node.
 */
#include "behaviours/AnimationTriggeringSurface.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(AnimationTriggeringSurface, VudizSurface, Animator, HasAttachedItemAnimation, NoAttachedItemAnimation,
         TransformToActivate);

void AnimationTriggeringSurface::OnCreate() {
  Animator->SetAnimation(NoAttachedItemAnimation);
  // The count starts before the base's `OnCreate`, so whatever is attached from then on is counted
  // from zero.
  attachedThingsCount_ = 0;
  TransformToActivate->SetActive(false);
  VudizSurface::OnCreate();
}

void AnimationTriggeringSurface::AttachThing(Ref<ComponentContainer> thing) {
  VudizSurface::AttachThing(thing);
  // Each arrival restarts the loop from frame 0, even when others already stand there.
  StartAnimation(HasAttachedItemAnimation);
  TransformToActivate->SetActive(true);
  ++attachedThingsCount_;
}

void AnimationTriggeringSurface::DetachThing(Ref<ComponentContainer> thing) {
  VudizSurface::DetachThing(thing);
  // With two things attached, the first to leave brings the count to 1 and changes nothing; the
  // second restores the empty state.
  if (--attachedThingsCount_ > 0) return;
  StartAnimation(NoAttachedItemAnimation);
  TransformToActivate->SetActive(false);
}

void AnimationTriggeringSurface::StartAnimation(Ref<MeshAnimationAsset> animation) {
  Animator->SetAnimation(animation);
  Animator->Jump(0);
  Animator->SetLoop(-1);
  Animator->Play();
}
