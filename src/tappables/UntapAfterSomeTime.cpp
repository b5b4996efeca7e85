/*
 * Puts a switch back to a chosen state once it has been in the other for a set time. The first
 * frame looks up the single switch on the container and subscribes to it; each switch away from
 * the chosen state restarts the wait, and ticks run until it is over.
 */
#include "tappables/UntapAfterSomeTime.h"

#include "frame/BehaviourUpdater.h"
#include "tappables/TapEffects.h"

DESCRIBE(UntapAfterSomeTime, CountedBehaviour, switchToState, afterDelay);
DESCRIBE_METHODS(UntapAfterSomeTime, ResetLastTimeSwitched);

void UntapAfterSomeTime::OnFirstFrame() {
  const auto tappables = TapEffects::PartsOf<TappableObject>(GetComponent<ComponentContainer>());
  if (tappables.Count() != 1) throw Fault(fmt::format("{} needs exactly one switch to put back", node()->Path()));
  tappable_ = tappables.First();
  Subscribe();
}

void UntapAfterSomeTime::OnActivate() {
  // Before the first frame there is no switch yet and OnFirstFrame subscribes instead, so the
  // handlers are not added twice.
  if (tappable_) Subscribe();
  if (isUpdating_) BehaviourUpdater::TickBehaviours.Add(this);
}

void UntapAfterSomeTime::Subscribe() {
  tappable_->OnTurnedOn.Add(this, &UntapAfterSomeTime::HandleToggled);
  tappable_->OnTurnedOff.Add(this, &UntapAfterSomeTime::HandleToggled);
}

void UntapAfterSomeTime::OnDeactivate() {
  if (isUpdating_) BehaviourUpdater::TickBehaviours.Remove(this);
  if (!tappable_) return;
  tappable_->OnTurnedOn.Remove(this, &UntapAfterSomeTime::HandleToggled);
  tappable_->OnTurnedOff.Remove(this, &UntapAfterSomeTime::HandleToggled);
}

void UntapAfterSomeTime::HandleToggled(bool /*silently*/, bool /*remotely*/) {
  if (tappable_->State == switchToState) return;
  ResetLastTimeSwitched();
  if (!std::exchange(isUpdating_, true)) BehaviourUpdater::TickBehaviours.Add(this);
}

void UntapAfterSomeTime::ManagedTick() {
  // If something else has put the switch back, ticking goes on idly and the next switch only
  // restarts the time. With lastTimeSwitched_ at 10 and a delay of 5, the first tick at 15 or
  // later acts.
  if (tappable_->State == switchToState || Time::Now() < lastTimeSwitched_ + afterDelay) return;
  // HandleToggled hears this too, but returns at once because the state already matches.
  tappable_->SetState(switchToState, true, true);
  BehaviourUpdater::TickBehaviours.Remove(this);
  isUpdating_ = false;
}
