/*
 * Makes a prop rattle and sew in step with that prop's own switch. It takes no touches itself: the
 * prop's `OnTurnedOn` and `OnTurnedOff` call `TurnOn` and `TurnOff`, which set `shaking`, and
 * `Tick` moves the parts while that holds.
 */
#include "machines/SewingMachineHD.h"

#include "machines/SewingMachine.h"
#include "tappables/EffectObject.h"

DESCRIBE(SewingMachineHD, Behaviour, effectObject, ShakeTransform, Needle, NeedleMovementTime);

void SewingMachineHD::OnActivate() {
  if (!effectObject) return;
  // Points into the prop itself, so it must not be used once the prop is gone.
  tappable = &effectObject->Tappable;
  tappable->OnTurnedOn.Add(this, &SewingMachineHD::TurnOn);
  tappable->OnTurnedOff.Add(this, &SewingMachineHD::TurnOff);
}

void SewingMachineHD::OnDeactivate() {
  if (!effectObject || !tappable) return;
  tappable->OnTurnedOn.Remove(this, &SewingMachineHD::TurnOn);
  tappable->OnTurnedOff.Remove(this, &SewingMachineHD::TurnOff);
}

void SewingMachineHD::OnFirstFrame() {
  if (ShakeTransform) {
    rattle.startAng = ShakeTransform->LocalEulerAngles().z;
    startPosition = ShakeTransform->LocalPosition();
  }
  if (!Needle) Log::Error("{} is missing it's needle!", NodeName());
  if (!effectObject) return;
  // The events tell of changes, so a prop that is already on at the first frame has to be asked.
  effectObject->Tappable.IsOn() ? TurnOn(false, false) : TurnOff(false, false);
}

void SewingMachineHD::TurnOn(bool /*silently*/, bool /*remotely*/) {
  if (ShakeTransform) rattle.centre = ShakeTransform->LocalPosition();
  SetNewGoals();
  shaking = true;
}

void SewingMachineHD::TurnOff(bool /*silently*/, bool /*remotely*/) {
  shaking = false;
  rattle.Rest(ShakeTransform, startPosition);
  needle.currentNeedleLerpValue = 0;
}

void SewingMachineHD::Tick() {
  if (!shaking) return;
  rattle.Step(ShakeTransform, SewingMachine::SHAKE_INTERVAL, Time::Delta());
  if (Needle) needle.Step(Needle, NeedleMovementTime, Time::Delta());
}
