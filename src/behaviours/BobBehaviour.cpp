/*
 * Turns the state of a chosen switch into start and stop calls. Nothing here runs by itself: a
 * derived class has to call ShouldBob each frame, and the hooks run inside that call.
 */
#include "behaviours/BobBehaviour.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(BobBehaviour::ActivationTypeEnum, AlwaysOn, ItemTappable, EffectObjectTappable, EffectObjectMover);
DESCRIBE(BobBehaviour, Behaviour, activationType, ownerItem, ownerEffectObject, bobTransform, bobX, bobY, height,
         speed);

bool BobBehaviour::ShouldBob() {
  // The last state is kept during a pause, so a switch that changed meanwhile calls its hook at
  // the first call afterwards.
  if (isPaused_) return false;
  bool wasBobbing = std::exchange(shouldBob_, IsSwitchedOn());
  if (!wasBobbing && shouldBob_) OnStartBob();
  if (wasBobbing && !shouldBob_) OnStopBob();
  return shouldBob_;
}

void BobBehaviour::OnEditorValidate() {
  if (!bobTransform) bobTransform = transform();
}

bool BobBehaviour::IsSwitchedOn() const {
  switch (activationType) {
    case ActivationTypeEnum::AlwaysOn: return true;
    case ActivationTypeEnum::ItemTappable: return ownerItem->Tappable.IsOn();
    case ActivationTypeEnum::EffectObjectTappable: return ownerEffectObject->Tappable.IsOn();
    case ActivationTypeEnum::EffectObjectMover: return ownerEffectObject->Mover.HasMoved;
  }
  return false;
}
