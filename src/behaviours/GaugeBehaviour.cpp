/*
 * Drives a needle's angle from the time since its item was switched. The two switch handlers only
 * record the state and the moment of switching on; Tick works out the angle, and while on it also
 * stores the time and angle from which the later fall starts.
 */
#include "behaviours/GaugeBehaviour.h"

#include "frame/CSTransform.h"
#include "objects/Item.h"

DESCRIBE(GaugeBehaviour, Behaviour, GaugeTransform, StartRotation, TargetRotation, FlickerMinMax);

void GaugeBehaviour::OnActivate() {
  item_ = GetComponent<Item>();
  // A negative time means the needle has not risen yet, so its fall would start and end at
  // StartRotation. After that the stored angle is kept across activations.
  if (lastTimeAsTurnedOn_ < 0) lastEulerZAsTurnedOn_ = StartRotation;
  item_->Tappable.OnTurnedOn.Add(this, &GaugeBehaviour::TurnedOn);
  item_->Tappable.OnTurnedOff.Add(this, &GaugeBehaviour::TurnedOff);
}

void GaugeBehaviour::OnDeactivate() {
  item_->Tappable.OnTurnedOn.Remove(this, &GaugeBehaviour::TurnedOn);
  item_->Tappable.OnTurnedOff.Remove(this, &GaugeBehaviour::TurnedOff);
}

void GaugeBehaviour::TurnedOn(bool /*silently*/, bool /*remotely*/) {
  isTurnedOn_ = true;
  timeTurnedOn_ = Time::Now();
}

void GaugeBehaviour::TurnedOff(bool /*silently*/, bool /*remotely*/) { isTurnedOn_ = false; }

void GaugeBehaviour::Tick() {
  if (isTurnedOn_) {
    lastTimeAsTurnedOn_ = Time::Now();
    // From 0 to 90 degrees, half a second after switching on gives 45 plus a fresh random tremble
    // each tick.
    lastEulerZAsTurnedOn_ = Lerp(StartRotation, TargetRotation, Time::Now() - timeTurnedOn_) +
                            Random::Float(FlickerMinMax.x, FlickerMinMax.y);
    CSTransform::SetLocalEulerAngleZ(GaugeTransform, lastEulerZAsTurnedOn_);
  } else {
    // Falls from the last angle shown, tremble included, so switching off half-way up starts the
    // fall there and not at TargetRotation.
    CSTransform::SetLocalEulerAngleZ(GaugeTransform,
                                     Lerp(lastEulerZAsTurnedOn_, StartRotation, Time::Now() - lastTimeAsTurnedOn_));
  }
}
