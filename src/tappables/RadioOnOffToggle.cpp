/*
 * Sends a prop's switch events on to a list of radios as steps of their dials. Without an effect
 * object on the node it does nothing. Silent switches are not passed on, so the radios keep their
 * channels then.
 */
#include "tappables/RadioOnOffToggle.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(RadioOnOffToggle::RadioToggle, void, Radio, DefaultIndex);
DESCRIBE(RadioOnOffToggle, Behaviour, radios);

void RadioOnOffToggle::OnCreate() { powerSwitch_ = GetComponent<EffectObject>(); }

void RadioOnOffToggle::OnActivate() {
  if (!powerSwitch_) return;
  powerSwitch_->Tappable.OnTurnedOn.Add(this, &RadioOnOffToggle::OnTurnedOn);
  powerSwitch_->Tappable.OnTurnedOff.Add(this, &RadioOnOffToggle::OnTurnedOff);
}

void RadioOnOffToggle::OnDeactivate() {
  if (!powerSwitch_) return;
  powerSwitch_->Tappable.OnTurnedOn.Remove(this, &RadioOnOffToggle::OnTurnedOn);
  powerSwitch_->Tappable.OnTurnedOff.Remove(this, &RadioOnOffToggle::OnTurnedOff);
}

void RadioOnOffToggle::OnTurnedOn(bool silently, bool /*remotely*/) {
  if (silently) return;
  for (const auto& [radio, steps] : radios) {
    if (radio) radio->StepTappable.OnTap(steps);
  }
}

void RadioOnOffToggle::OnTurnedOff(bool silently, bool /*remotely*/) {
  if (silently) return;
  for (const RadioToggle& toggle : radios) {
    if (!toggle.Radio) continue;
    StepTappableObject& dial = toggle.Radio->StepTappable;
    // The dial is stepped up to the off channel: from 1 it takes 4 - 1 = 3 steps, from 4 or beyond
    // 0.
    dial.OnTap(std::max(RADIO_CHANNEL_OFF - dial.CurrentFrame, 0));
  }
}
