/*
 * Collects the first tappable of each switch in the first frame, then recomputes the target's
 * state from all of them on every switch event. The event's own flags play no part.
 */
#include "tappables/RemoteSwitchOr.h"

#include "tappables/TapEffects.h"

DESCRIBE(RemoteSwitchOr::TapSwitch, void, SwitchObject);
DESCRIBE(RemoteSwitchOr, ComponentContainer, tapSwitches, TappableToTrigger, stateToCheckFor);

void RemoteSwitchOr::OnFirstFrame() {
  for (const TapSwitch& entry : tapSwitches) {
    switches_.Add(TapEffects::PartsOf<TappableObject>(entry.SwitchObject).First());
  }
  // Sets the target to match the switches as they stand before any event has come.
  UpdateOnOffState();
  for (Ref<TappableObject> tappable : switches_) {
    tappable->OnTurnedOn.Add(this, &RemoteSwitchOr::HandleSwitchToggle);
    tappable->OnTurnedOff.Add(this, &RemoteSwitchOr::HandleSwitchToggle);
  }
}

void RemoteSwitchOr::UpdateOnOffState() {
  const auto state = TappableObject::StateOf(
      std::ranges::any_of(switches_, [&](auto tappable) { return tappable && tappable->State == stateToCheckFor; }));
  for (Ref<TappableObject> target : TapEffects::PartsOf<TappableObject>(TappableToTrigger)) {
    if (target->State != state) target->SetState(state, false, true);
  }
}
