/*
 * Turns a press on the button's touch parser into a switch of state for the bank's curtains,
 * listening only while active.
 */
#include "rides/BankLockdownButton.h"

#include "placement/TouchInputParser.h"
#include "rides/BankPowerSwitch.h"
#include "tappables/EffectObject.h"

DESCRIBE(BankLockdownButton, Behaviour, MetalCurtains, AnimatedMetalCurtain, PowerSwitch);

void BankLockdownButton::OnCreate() { touchParser = GetComponent<TouchInputParser>(); }

void BankLockdownButton::OnActivate() {
  if (touchParser) touchParser->OnPick.Add(this, &BankLockdownButton::OnPick);
}

void BankLockdownButton::OnDeactivate() {
  if (touchParser) touchParser->OnPick.Remove(this, &BankLockdownButton::OnPick);
}

void BankLockdownButton::OnPick(const VTouch& /*touch*/, bool /*inside*/) {
  // Each curtain switches from its own state, so curtains that stand differently before a press
  // still differ after it.
  for (Ref<EffectObject> curtain : MetalCurtains) {
    if (curtain) curtain->Mover.SwitchState();
  }
  if (AnimatedMetalCurtain) AnimatedMetalCurtain->Tappable.SwitchState();
}
