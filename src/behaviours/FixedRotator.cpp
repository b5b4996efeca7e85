/*
 * Eases a node between its pose at activation and a target pose when the switch of the prop beside
 * it changes. StartRotating picks the direction and Tick moves the node, then clears the direction
 * on arrival. The touch parser is marked busy from the tap until then.
 */
#include "behaviours/FixedRotator.h"

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(FixedRotator, Behaviour, rotationSpeed, targetRotation);

constexpr float kArrived = 0.01f;  // Degrees, over all three angles.

void FixedRotator::OnActivate() {
  originalRotation_ = transform()->LocalEulerAngles();
  effectObject_ = GetComponent<EffectObject>();
  if (!effectObject_) return;
  effectObject_->Tappable.OnTurnedOn.Add(this, &FixedRotator::StartRotating);
  effectObject_->Tappable.OnTurnedOff.Add(this, &FixedRotator::StartRotating);
  // A prop that is already on takes the target pose at once, without a turn.
  if (effectObject_->Tappable.IsOn()) transform()->SetLocalEulerAngles(targetRotation);
}

void FixedRotator::OnDeactivate() {
  if (!effectObject_) return;
  effectObject_->Tappable.OnTurnedOn.Remove(this, &FixedRotator::StartRotating);
  effectObject_->Tappable.OnTurnedOff.Remove(this, &FixedRotator::StartRotating);
}

// A tap mid-way keeps the turn going the way it went.
void FixedRotator::StartRotating(bool silently, bool /*remotely*/) {
  if (silently) return;
  if (Ref<TouchInputParser> parser = effectObject_->Tappable.TouchParser) parser->TouchBusy = true;
  Vec3 angles = transform()->LocalEulerAngles();
  // The direction comes from the pose the node rests in, not from the switch's state.
  if (Approximately(angles, originalRotation_)) {
    rotationDirection_ = 1;
  } else if (Approximately(angles, targetRotation)) {
    rotationDirection_ = -1;
  }
}

// The blend works on the plain numbers of the angles, the long way round if need be.
void FixedRotator::Tick() {
  if (rotationDirection_ == 0) return;
  Vec3 goal = rotationDirection_ > 0 ? targetRotation : originalRotation_;
  Vec3 angles = transform()->LocalEulerAngles();
  if (Distance(angles, goal) > kArrived) {
    // Each tick covers a share of what is left, so the turn slows down as it nears the goal: at
    // rotationSpeed 5 and a tick of 0.02 seconds the share is 0.1, and 90 degrees left become 81.
    transform()->SetLocalEulerAngles(Lerp(angles, goal, rotationSpeed * Time::Delta()));
    return;
  }
  // Easing by shares may never land exactly on the goal, so the last bit is snapped. The exact
  // pose also lets StartRotating recognise it at the next tap.
  transform()->SetLocalEulerAngles(goal);
  rotationDirection_ = 0;
  if (Ref<TouchInputParser> parser = effectObject_->Tappable.TouchParser) parser->TouchBusy = false;
}
