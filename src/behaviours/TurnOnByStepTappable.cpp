/*
 * Makes props follow the current step of a step switch. Activation looks for the switch on the
 * linked object's prop, item or tapper component and listens for its taps, each of which runs
 * CheckTapForAction. The first frame runs the same check, so the props match the step before
 * anyone taps.
 */
#include "behaviours/TurnOnByStepTappable.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"

DESCRIBE(TurnOnByStepTappable::StepEvent, void, ObjectToTurnOn, OnIndices);
DESCRIBE(TurnOnByStepTappable, Behaviour, AllEvents, stepTappableObject);

void TurnOnByStepTappable::OnActivate() {
  if (!stepTappableObject) return;
  auto follow = [this](StepTappableObject& stepTappable) {
    stepTappable_ = &stepTappable;
    stepTappable.OnTapped.Add(this, &TurnOnByStepTappable::CheckTapForAction);
  };
  if (Ref<EffectObject> prop = stepTappableObject->GetComponent<EffectObject>()) follow(prop->StepTappable);
  if (Ref<Item> item = stepTappableObject->GetComponent<Item>()) follow(item->StepTappable);
  if (Ref<IncreaseDecreaseTapper> tapper = stepTappableObject->GetComponent<IncreaseDecreaseTapper>()) {
    follow(tapper->StepTappable);
  }
}

void TurnOnByStepTappable::OnDeactivate() {
  if (stepTappable_) stepTappable_->OnTapped.Remove(this, &TurnOnByStepTappable::CheckTapForAction);
}

void TurnOnByStepTappable::OnFirstFrame() { CheckTapForAction(); }

void TurnOnByStepTappable::CheckTapForAction() {
  // With no switch found, the props are left as they are.
  if (!stepTappable_) return;
  for (const StepEvent& step : AllEvents) {
    // With indices 0 and 2, the prop is on at steps 0 and 2 and off at step 1. Events apply in
    // list order, so for a prop listed twice the later one decides.
    if (step.OnIndices.Contains(stepTappable_->CurrentFrame)) {
      step.ObjectToTurnOn->Tappable.TurnOn();
    } else {
      step.ObjectToTurnOn->Tappable.TurnOff();
    }
  }
}
