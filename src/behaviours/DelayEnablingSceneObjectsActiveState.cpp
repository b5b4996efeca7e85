#include "behaviours/DelayEnablingSceneObjectsActiveState.h"

DESCRIBE(DelayEnablingSceneObjectsActiveState::ActiveStateDelayer, void, TargetObject, DelayRange);
DESCRIBE(DelayEnablingSceneObjectsActiveState, Behaviour, sceneObjectsToDelay);

void DelayEnablingSceneObjectsActiveState::OnActivate() {
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) {
    entry.TimeToSetActive = Time::Now() + Random::Float(entry.DelayRange.Min, entry.DelayRange.Max);
  }
}

void DelayEnablingSceneObjectsActiveState::OnDeactivate() {
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) entry.TargetObject->SetActive(false);
}

void DelayEnablingSceneObjectsActiveState::Tick() {
  for (ActiveStateDelayer& entry : sceneObjectsToDelay) {
    if (!entry.TargetObject->IsActiveSelf() && Time::Now() >= entry.TimeToSetActive) {
      entry.TargetObject->SetActive(true);
    }
  }
}
