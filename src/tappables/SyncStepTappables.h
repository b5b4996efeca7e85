#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;
class StepTappableObject;

/// Steps other props whenever the effect object or item on its node is stepped.
class SyncStepTappables : public Behaviour {
 public:
  List<Ref<EffectObject>> effectObjectsToSync;
  List<Ref<Item>> itemsToSync;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void SyncOthers();
  void SyncStepTappable(StepTappableObject& target, Ref<SyncStepTappables> targetsOwnSync) const;

  Ref<StepTappableObject> source_;
  bool isFollowing_ = false;  ///< Another is stepping its prop, which it must not pass on.
};
