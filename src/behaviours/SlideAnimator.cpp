/*
 * Tweens a node between two local positions as things are attached to and detached from a surface.
 * Both event handlers lead to `Toggle`, which starts the x and y tweens and records the state.
 * Creation runs it too, so the part begins by gliding to the place that its initial state asks
 * for.
 */
#include "behaviours/SlideAnimator.h"

#include "engine/animation/Tweens.h"
#include "placement/VudizSurface.h"

DESCRIBE(SlideAnimator, ComponentContainer, Active, slidingObject, ActivePosition, InactivePosition, TriggerSurface);

constexpr float kSlideSeconds = 0.3f;

void SlideAnimator::OnCreate() {
  ComponentContainer::OnCreate();
  // Must come before `Toggle`, which tweens this node.
  if (!slidingObject) slidingObject = transform();
  Toggle(Active);
}

void SlideAnimator::OnActivate() {
  ComponentContainer::OnActivate();
  TriggerSurface->OnAttachPost.Add(this, &SlideAnimator::ToggleOn);
  TriggerSurface->OnDetachPost.Add(this, &SlideAnimator::ToggleOff);
}

void SlideAnimator::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  TriggerSurface->OnAttachPost.Remove(this, &SlideAnimator::ToggleOn);
  TriggerSurface->OnDetachPost.Remove(this, &SlideAnimator::ToggleOff);
}

void SlideAnimator::Toggle(bool active) {
  const Vec2 target = active ? ActivePosition : InactivePosition;
  Tweens::LocalMoveX(slidingObject, target.x, kSlideSeconds);
  Tweens::LocalMoveY(slidingObject, target.y, kSlideSeconds);
  Active = active;
}

void SlideAnimator::ToggleOn(Ref<ComponentContainer> /*thing*/) { Toggle(true); }

void SlideAnimator::ToggleOff(Ref<ComponentContainer> /*thing*/) {
  // Other things may still lie there: a count of 1 keeps the part out, and 0 slides it back.
  if (TriggerSurface->AttachedThingsCount() < 1) Toggle(false);
}
