/*
 * Moves a node along its local y at a speed that builds up while a button is held. The hold events
 * change the speed, the release event sets it to zero, and Tick applies it in each frame and keeps
 * the node within the range.
 */
#include "tappables/IncrementalMover.h"

#include "frame/CSTransform.h"
#include "tappables/HoldButton.h"

DESCRIBE(IncrementalMover, Behaviour, positionRange, upButton, downButton, moveTransform);

// Local units and seconds.
constexpr float kChairAcceleration = 5;
constexpr float kChairTopSpeed = 5;

void IncrementalMover::OnActivate() {
  upButton->HoldButtonOnHold.Add(this, &IncrementalMover::Raise);
  downButton->HoldButtonOnHold.Add(this, &IncrementalMover::Lower);
  for (Ref<HoldButton> button : {upButton, downButton}) button->HoldButtonOnRelease.Add(this, &IncrementalMover::Halt);
}

void IncrementalMover::OnDeactivate() {
  // This comes before the early return, so that no speed is left over for the next activation even
  // if a button is gone.
  Halt();
  if (!upButton || !downButton) return;
  upButton->HoldButtonOnHold.Remove(this, &IncrementalMover::Raise);
  downButton->HoldButtonOnHold.Remove(this, &IncrementalMover::Lower);
  for (Ref<HoldButton> button : {upButton, downButton}) {
    button->HoldButtonOnRelease.Remove(this, &IncrementalMover::Halt);
  }
}

void IncrementalMover::Accelerate(float direction) {
  // From rest, full speed takes 5 / 5 = 1 second of holding.
  chairSpeed_ = Clamp(chairSpeed_ + direction * kChairAcceleration * Time::Delta(), -kChairTopSpeed, kChairTopSpeed);
}

void IncrementalMover::Tick() {
  const float y = moveTransform->LocalPosition().y + chairSpeed_ * Time::Delta();
  CSTransform::SetLocalY(moveTransform, Clamp(y, positionRange.GetMin(), positionRange.GetMax()));
}
