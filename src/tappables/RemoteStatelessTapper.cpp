/*
 * Repeats a tap on its own object as a tap on a target after a delay. The target is looked up by
 * its ID once everything has been loaded, and until then, or if it isn't in play, taps do nothing.
 * HandleOnTapped sets the trigger time and HandleTapDelayed waits for it.
 */
#include "tappables/RemoteStatelessTapper.h"

#include "persistence/VimoSerialization.h"
#include "tappables/StatelessTappableObject.h"
#include "tappables/TapEffects.h"

DESCRIBE(RemoteStatelessTapper, Behaviour, target, delay);
// Its container lists its parts when it is created.
EXECUTION_ORDER(RemoteStatelessTapper, 1);

void RemoteStatelessTapper::OnActivate() {
  container_ = GetComponent<ComponentContainer>();
  tappable_ = TapEffects::PartsOf<StatelessTappableObject>(container_).First();
  tappable_->OnTapped.Add(this, &RemoteStatelessTapper::HandleOnTapped);
  saveManager_ = VimoSerialization::Instance();
  saveManager_->OnLoadedAll.Add(this, &RemoteStatelessTapper::HandleOnLoadedAll);
}

void RemoteStatelessTapper::OnDeactivate() {
  if (tappable_) tappable_->OnTapped.Remove(this, &RemoteStatelessTapper::HandleOnTapped);
  if (saveManager_) saveManager_->OnLoadedAll.Remove(this, &RemoteStatelessTapper::HandleOnLoadedAll);
  targetContainer_ = nullptr;
  targetTappable_ = nullptr;
}

void RemoteStatelessTapper::HandleOnLoadedAll() {
  targetContainer_ = saveManager_->ComponentContainersInPlay.GetOr(target);
  if (!targetContainer_) return;
  const auto tappables = TapEffects::PartsOf<StatelessTappableObject>(targetContainer_);
  if (!tappables.Empty()) targetTappable_ = tappables.First();
}

bool RemoteStatelessTapper::CanTapTarget() const {
  return targetTappable_ && !targetTappable_->IsInTapMode() && targetContainer_->IsActiveAndEnabled();
}

void RemoteStatelessTapper::HandleOnTapped() {
  // The trigger time also blocks further taps: with a delay of 2, a tap at 10 sets it to 12, and
  // taps up to and including 12 are dropped.
  if (Time::Now() <= triggerTime_ || !CanTapTarget()) return;
  triggerTime_ = Time::Now() + delay;
  container_->StartCountedRoutine(HandleTapDelayed());
}

Routine RemoteStatelessTapper::HandleTapDelayed() {
  while (Time::Now() < triggerTime_) co_await NextFrame();
  // Asked again, as the target may have been removed or gone into tap mode during the wait.
  if (CanTapTarget()) targetTappable_->OnTap();
}
