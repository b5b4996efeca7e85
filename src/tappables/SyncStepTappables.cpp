/*
 * Passes a tap on one step tappable on to the listed props, giving each the source's current frame
 * first so that they step from the same place. The source is chosen at creation, an effect object
 * before an item, and is listened to only between activation and deactivation.
 */
#include "tappables/SyncStepTappables.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(SyncStepTappables, Behaviour, effectObjectsToSync, itemsToSync);

void SyncStepTappables::OnCreate() {
  if (Ref<EffectObject> prop = GetComponent<EffectObject>()) {
    source_ = &prop->StepTappable;
  } else if (Ref<Item> item = GetComponent<Item>()) {
    source_ = &item->StepTappable;
  }
}

void SyncStepTappables::OnActivate() {
  if (source_ && source_->Enabled) source_->OnTapped.Add(this, &SyncStepTappables::SyncOthers);
}

void SyncStepTappables::OnDeactivate() {
  if (source_) source_->OnTapped.Remove(this, &SyncStepTappables::SyncOthers);
}

void SyncStepTappables::SyncOthers() {
  if (isFollowing_) return;
  for (Ref<EffectObject> prop : effectObjectsToSync) {
    if (prop) SyncStepTappable(prop->StepTappable, prop->GetComponent<SyncStepTappables>());
  }
  for (Ref<Item> item : itemsToSync) {
    if (item) SyncStepTappable(item->StepTappable, item->GetComponent<SyncStepTappables>());
  }
}

void SyncStepTappables::SyncStepTappable(StepTappableObject& target, Ref<SyncStepTappables> targetsOwnSync) const {
  target.StopStepEffects();
  target.CurrentFrame = source_->CurrentFrame;
  // The flag is up only during OnTap, so if A and B list each other, B's SyncOthers returns at
  // once instead of tapping A again.
  if (targetsOwnSync) targetsOwnSync->isFollowing_ = true;
  target.OnTap();
  if (targetsOwnSync) targetsOwnSync->isFollowing_ = false;
}
