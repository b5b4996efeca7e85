/*
 * Listens to both events of the switch of the EffectObject on its node with one handler, which
 * compares the new state with shakeState. A match starts a delayed shake, and the other state ends
 * it. The subscription lasts from activation to deactivation.
 */
#include "behaviours/ShakeOnTappableStateWithDelay.h"

#include "behaviours/ShakeBehaviour.h"
#include "frame/Extensions.h"
#include "tappables/EffectObject.h"

DESCRIBE(ShakeOnTappableStateWithDelay, Behaviour, shakeState, shakeBehaviour, delay);

void ShakeOnTappableStateWithDelay::OnActivate() {
  const Ref<EffectObject> prop = GetComponent<EffectObject>();
  // Stays null without an EffectObject, and OnDeactivate then has nothing to remove.
  tappable_ = prop ? &prop->Tappable : nullptr;
  if (!tappable_) {
    Log::Error("{} has no tappable EffectObject.", Extensions::HierarchyName(transform()));
    return;
  }
  tappable_->OnTurnedOn.Add(this, &ShakeOnTappableStateWithDelay::ToggleShake);
  tappable_->OnTurnedOff.Add(this, &ShakeOnTappableStateWithDelay::ToggleShake);
}

void ShakeOnTappableStateWithDelay::OnDeactivate() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Remove(this, &ShakeOnTappableStateWithDelay::ToggleShake);
  tappable_->OnTurnedOff.Remove(this, &ShakeOnTappableStateWithDelay::ToggleShake);
}

void ShakeOnTappableStateWithDelay::ToggleShake(bool /*silently*/, bool /*remotely*/) {
  if (tappable_->State == shakeState) {
    StartRoutine(ShakeAfterDelay());
  } else {
    // Cancels a shake that is still waiting out its delay, which would otherwise begin after the
    // switch has left the state.
    StopAllRoutines();
    shakeBehaviour->StopShaking();
  }
}

Routine ShakeOnTappableStateWithDelay::ShakeAfterDelay() {
  co_await Seconds{delay};
  // One call is enough, since the ShakeBehaviour carries on in its own ticks.
  shakeBehaviour->Shake();
}
