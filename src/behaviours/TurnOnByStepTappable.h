#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class EffectObject;
class StepTappableObject;

/// Turns props on at chosen steps of a step switch, and off at every other step.
class TurnOnByStepTappable : public Behaviour {
 public:
  struct StepEvent {
    Ref<EffectObject> ObjectToTurnOn;
    List<int> OnIndices;  ///< The steps at which it is on.
  };

  List<StepEvent> AllEvents;
  Ref<ComponentContainer> stepTappableObject;

  void CheckTapForAction();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Ref<StepTappableObject> stepTappable_;
};
