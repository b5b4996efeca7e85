#pragma once

#include "objects/EventAreaBase.h"

class EffectObject;

/// The knock area of a sloth head: a bonking thing that hits the head while it is up scores once for that pop-up.
class SlothedBonkArea : public EventAreaBase {
 public:
  using BonkDelegate = Event<>;

  bool isBonkable = false;
  bool hasBeenBonked = false;
  Ref<EffectObject> effectObject;  ///< The head, on the same node.
  BonkDelegate OnBonk;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
