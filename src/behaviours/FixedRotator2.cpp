/*
 * Turns a part about z by moving a progress value between 0 and 1 and reading the angle from a
 * curve. The first frame finds the switch among the container's components, subscribes and records
 * the resting angle; later switches set the direction, which Tick follows. Touch input is marked
 * busy when a visible turn starts and released at its end.
 */
#include "behaviours/FixedRotator2.h"

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"
#include "objects/ComponentContainer.h"
#include "placement/TouchInputParser.h"
#include "tappables/TappableObject.h"

DESCRIBE(FixedRotator2, Behaviour, targetAngle, duration, animationCurve, target);

void FixedRotator2::OnFirstFrame() {
  if (!target) target = transform();
  cc_ = GetComponent<ComponentContainer>();
  for (Ref<KeloComponent> part : cc_->MyComponents) {
    // Stops at the first switch found; if there is none, tappable_ ends up null and the part stays
    // unswitched.
    if ((tappable_ = part.As<TappableObject>())) break;
  }
  Subscribe();
  // Must be read before the part is put at targetAngle below, or the way back would be lost.
  originalAngle_ = target->LocalEulerAngles().z;
  if (tappable_ && tappable_->IsOn()) {
    progress_ = 1;
    CSTransform::SetLocalEulerAngleZ(target, targetAngle);
  }
}

// The first activation comes before the first frame, which subscribes; a prop put away and back subscribes again.
void FixedRotator2::OnActivate() {
  // cc_ is set in the first frame, so it tells a later activation from the first and avoids
  // subscribing twice.
  if (cc_) Subscribe();
}

void FixedRotator2::OnDeactivate() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Remove(this, &FixedRotator2::StartRotating);
  tappable_->OnTurnedOff.Remove(this, &FixedRotator2::StartRotating);
}

void FixedRotator2::Subscribe() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Add(this, &FixedRotator2::StartRotating);
  tappable_->OnTurnedOff.Add(this, &FixedRotator2::StartRotating);
}

// A silent switch is a restored state: the part is put in place at once.
void FixedRotator2::StartRotating(bool silently, bool /*remotely*/) {
  if (!silently) {
    SetParserBusy(true);
    rotationDirection_ = tappable_->IsOn() ? 1 : -1;
  } else if (tappable_->IsOn()) {
    CSTransform::SetLocalEulerAngleZ(target, targetAngle);
    progress_ = 1;
  } else {
    CSTransform::SetLocalEulerAngleZ(target, originalAngle_);
    progress_ = 0;
  }
}

void FixedRotator2::Tick() {
  if (!cc_) return;
  // A switch mid-way reverses from the progress reached: with a duration of 2 seconds, turning
  // back at 0.6 takes 1.2 seconds.
  progress_ = Clamp01(progress_ + Time::Delta() * rotationDirection_ / duration);
  CSTransform::SetLocalEulerAngleZ(target, Kelo::Utils::MathUtils::LerpAngleUnclamped(
                                               originalAngle_, targetAngle, animationCurve.Evaluate(progress_)));
  // The exact comparisons work because Clamp01 pins the progress to 0 or 1 at the ends.
  if ((rotationDirection_ == 1 && progress_ == 1) || (rotationDirection_ == -1 && progress_ == 0)) {
    SetParserBusy(false);
  }
}

void FixedRotator2::SetParserBusy(bool busy) const {
  if (Ref<TouchInputParser> parser = tappable_->TouchParser) parser->TouchBusy = busy;
}
