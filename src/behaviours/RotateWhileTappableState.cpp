/*
 * Looks up the first TappableObject among the parts of toggleObject once, then turns the node on
 * each tick while the state matches. Without such a part the node stays still.
 */
#include "behaviours/RotateWhileTappableState.h"

#include "frame/CSTransform.h"
#include "objects/ComponentContainer.h"

DESCRIBE(RotateWhileTappableState, Behaviour, toggleObject, rotationState, rotationVelocity);

void RotateWhileTappableState::OnFirstFrame() {
  for (Ref<KeloComponent> part : toggleObject->MyComponents) {
    if ((tappable_ = part.As<TappableObject>())) break;
  }
}

void RotateWhileTappableState::Tick() {
  if (!tappable_ || tappable_->State != rotationState) return;
  CSTransform::SetLocalEulerAngleZ(transform(), transform()->LocalEulerAngles().z + rotationVelocity * Time::Delta());
}
