/*
 * Each activation draws a new moment for every entry, and Tick shows the entry once that moment
 * has come. A range of 2 to 4 drawn at time 10 falls between 12 and 14.
 */
#include "behaviours/DelayEnablingSceneObjectsActiveState.h"

#include "frame/ShowChance.h"

DESCRIBE(DelayEnablingSceneObjectsActiveState::ActiveStateDelayer, void, TargetObject, DelayRange);
DESCRIBE(DelayEnablingSceneObjectsActiveState, Behaviour, sceneObjectsToDelay);

void DelayEnablingSceneObjectsActiveState::OnActivate() {
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  const auto aside = ShowChance::Aside(*chance_);
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) {
    entry.TimeToSetActive = Time::Now() + Random::Float(entry.DelayRange.Min, entry.DelayRange.Max);
  }
}

void DelayEnablingSceneObjectsActiveState::OnDeactivate() {
  // Hidden again, because Tick delays only what is inactive; otherwise the next activation would
  // find them already in view.
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) entry.TargetObject->SetActive(false);
}

void DelayEnablingSceneObjectsActiveState::Tick() {
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) {
    if (!entry.TargetObject->IsActiveSelf() && Time::Now() >= entry.TimeToSetActive) {
      entry.TargetObject->SetActive(true);
    }
  }
}
