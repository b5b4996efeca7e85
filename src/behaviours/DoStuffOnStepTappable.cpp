/*
 * Links a step switch to a set of actions: activation subscribes to the switch's taps and gathers
 * the actions, and each tap then starts or stops them all together. The first frame runs the same
 * check once, so the actions match the starting step before any tap.
 */
#include "behaviours/DoStuffOnStepTappable.h"

#include "behaviours/StepTappableAction.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"

DESCRIBE(DoStuffOnStepTappable, Behaviour, stepTappableObject, stepTappableCC, triggerIndices, actionObjects);

void DoStuffOnStepTappable::OnActivate() {
  auto follow = [this](StepTappableObject& stepTappable) {
    stepTappable_ = &stepTappable;
    stepTappable.OnTapped.Add(this, &DoStuffOnStepTappable::CheckTapForAction);
  };
  if (stepTappableObject) {
    if (Ref<EffectObject> prop = stepTappableObject->GetComponent<EffectObject>()) follow(prop->StepTappable);
    if (Ref<Item> item = stepTappableObject->GetComponent<Item>()) follow(item->StepTappable);
  } else if (stepTappableCC) {
    // Reached only when stepTappableObject is unset; an object that is set but carries no switch
    // does not fall back to this one.
    if (Ref<IncreaseDecreaseTapper> tapper = stepTappableCC->GetComponent<IncreaseDecreaseTapper>()) {
      follow(tapper->StepTappable);
    }
  }
  actions_.Clear();
  for (Ref<Node> object : actionObjects) {
    for (Ref<Component> component : object->GetComponents<Component>()) {
      // Takes the first StepTappableAction on each object and ignores further ones;
      // CheckTapForAction relies on this test and uses its own cast without a null check.
      if (dynamic_cast<StepTappableAction*>(&*component)) {
        actions_.Add(component);
        break;
      }
    }
  }
}

void DoStuffOnStepTappable::OnDeactivate() {
  if (stepTappable_) stepTappable_->OnTapped.Remove(this, &DoStuffOnStepTappable::CheckTapForAction);
}

void DoStuffOnStepTappable::OnFirstFrame() { CheckTapForAction(); }

void DoStuffOnStepTappable::CheckTapForAction() {
  if (!stepTappable_) return;
  // With triggerIndices 1 and 2, moving from step 1 to step 2 calls DoAction again with no
  // StopAction between.
  const bool triggered = triggerIndices.Contains(stepTappable_->CurrentFrame);
  for (Ref<Component> component : actions_) {
    auto* action = dynamic_cast<StepTappableAction*>(&*component);
    if (triggered) {
      action->DoAction();
    } else {
      action->StopAction();
    }
  }
}
