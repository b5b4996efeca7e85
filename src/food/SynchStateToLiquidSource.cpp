/*
 * Forwards a liquid source's on and off events to a prop's tappable. The first frame subscribes to
 * both events and OnDeactivate drops them, so the two lists must stay matched; a missing source or
 * prop makes the calls do nothing.
 */
#include "food/SynchStateToLiquidSource.h"

#include "food/LiquidSource.h"
#include "tappables/EffectObject.h"

DESCRIBE(SynchStateToLiquidSource, Behaviour, liquidSource, effectObject);

void SynchStateToLiquidSource::OnFirstFrame() {
  if (!liquidSource) return;
  liquidSource->OnTurnedOn.Add(this, &SynchStateToLiquidSource::TurnOn);
  liquidSource->OnTurnedOff.Add(this, &SynchStateToLiquidSource::TurnOff);
}

void SynchStateToLiquidSource::OnDeactivate() {
  if (!liquidSource) return;
  liquidSource->OnTurnedOn.Remove(this, &SynchStateToLiquidSource::TurnOn);
  liquidSource->OnTurnedOff.Remove(this, &SynchStateToLiquidSource::TurnOff);
}

void SynchStateToLiquidSource::TurnOn(bool /*silently*/, bool /*remotely*/) {
  if (!effectObject) return;
  TappableObject& prop = effectObject->Tappable;
  // A prop that already stands at On is left alone, as is a disabled one.
  if (prop.IsEnabled() && prop.State == TappableObject::StateEnum::Off) prop.TurnOn();
}

void SynchStateToLiquidSource::TurnOff(bool /*silently*/, bool /*remotely*/) {
  if (!effectObject) return;
  TappableObject& prop = effectObject->Tappable;
  if (prop.IsEnabled() && prop.State == TappableObject::StateEnum::On) prop.TurnOff();
}
