/*
 * Joins a container, its step tappable and a partner of the same class, and declares the record
 * that carries the state of the step tappable into a save.
 */
#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/StepTappableObject.h"

/// One of two dials that never show the same frame: a tap skips the partner's.
class SynchedMultipleTapper : public ComponentContainer {
 public:
  class SerializableSynchedMultipleTapper;

  StepTappableObject StepTappable;
  // Used on each release, so it must be set before the first one, and on both dials if both are to
  // skip.
  Ref<SynchedMultipleTapper> TapperToSynchWith;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnReleased(const VTouch& touch, bool inside);

  Ref<TouchInputParser> touchParser_;
};

class SynchedMultipleTapper::SerializableSynchedMultipleTapper : public ComponentContainer::SerializableBaseCC {
 public:
  StepTappableObject::SerializableStepTappableObject serializableStepTappable;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
