/*
 * Makes the hall's lamps follow the switch on the same object, but only after the lever's
 * animation has had time to finish. Each audible change starts a routine that waits and then sets
 * the lamps.
 */
#include "rides/BankPowerSwitch.h"

#include "graphics/animation/MeshAnimationAsset.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

DESCRIBE(BankPowerSwitch, Behaviour, Lamps);

void BankPowerSwitch::OnCreate() { thisObject = GetComponent<EffectObject>(); }

void BankPowerSwitch::OnActivate() {
  if (!thisObject) return;
  thisObject->Tappable.OnTurnedOn.Add(this, &BankPowerSwitch::OnTurnedOn);
  thisObject->Tappable.OnTurnedOff.Add(this, &BankPowerSwitch::OnTurnedOff);
}

void BankPowerSwitch::OnDeactivate() {
  if (!thisObject) return;
  thisObject->Tappable.OnTurnedOn.Remove(this, &BankPowerSwitch::OnTurnedOn);
  thisObject->Tappable.OnTurnedOff.Remove(this, &BankPowerSwitch::OnTurnedOff);
}

void BankPowerSwitch::OnTurnedOn(bool silently, bool /*remotely*/) {
  // A silent change leaves the lamps in the state they have.
  if (!silently) Toggle(true);
}

void BankPowerSwitch::OnTurnedOff(bool silently, bool /*remotely*/) {
  if (!silently) Toggle(false);
}

void BankPowerSwitch::Toggle(bool on) {
  // A quick second flip cancels the waiting one; otherwise both would set the lamps, one after the
  // other.
  StopRoutine(toggleRoutine);
  toggleRoutine = StartRoutine(SwitchLampsAfterLever(on));
}

Routine BankPowerSwitch::SwitchLampsAfterLever(bool on) {
  const Ref<MeshAnimationAsset> lever = thisObject->Tappable.ToggleAnimation;
  // Without a lever animation the wait is zero seconds.
  co_await Seconds{lever ? lever->Duration() : 0};
  for (Ref<SceneLamp> lamp : Lamps) {
    if (!lamp) continue;
    on ? lamp->Tappable.TurnOn() : lamp->Tappable.TurnOff();
  }
}
