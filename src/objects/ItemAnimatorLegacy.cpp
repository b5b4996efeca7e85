/*
 * Listens to the touch parser above it while active, and turns its pick and release events into
 * one boolean of the state machine.
 */
#include "objects/ItemAnimatorLegacy.h"

#include "engine/animation/AnimationStateMachine.h"

DESCRIBE(ItemAnimatorLegacy, ComponentContainer, ParameterName);

void ItemAnimatorLegacy::OnCreate() {
  ComponentContainer::OnCreate();
  touchParser_ = GetComponentInParent<TouchInputParser>();
}

void ItemAnimatorLegacy::OnActivate() {
  touchParser_->OnPick.Add(this, &ItemAnimatorLegacy::OnPick);
  touchParser_->OnRelease.Add(this, &ItemAnimatorLegacy::OnRelease);
  // A forced release shares the handler of a normal one, so a touch that is cut short also sets
  // the parameter back to false.
  touchParser_->OnForceRelease.Add(this, &ItemAnimatorLegacy::OnRelease);
}

void ItemAnimatorLegacy::OnDeactivate() {
  if (!touchParser_) return;
  touchParser_->OnPick.Remove(this, &ItemAnimatorLegacy::OnPick);
  touchParser_->OnRelease.Remove(this, &ItemAnimatorLegacy::OnRelease);
  touchParser_->OnForceRelease.Remove(this, &ItemAnimatorLegacy::OnRelease);
}

void ItemAnimatorLegacy::OnPick(const VTouch&, bool) {
  GetComponent<AnimationStateMachine>()->SetBool(ParameterName, true);
}

void ItemAnimatorLegacy::OnRelease(const VTouch&, bool) {
  GetComponent<AnimationStateMachine>()->SetBool(ParameterName, false);
}
