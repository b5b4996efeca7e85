#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class PlaysetObject;
class StepTappableObject;

/// Starts effects at chosen steps of a step switch, and stops them at every other step.
class DoStuffOnStepTappable : public Behaviour {
 public:
  Ref<PlaysetObject> stepTappableObject;   ///< The first choice of step switch.
  Ref<ComponentContainer> stepTappableCC;  ///< Else the step switch of its `IncreaseDecreaseTapper`.
  List<int> triggerIndices;
  List<Ref<Node>> actionObjects;  ///< Each carries a shake, a particle effect or another action.

  void CheckTapForAction();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  List<Ref<Component>> actions_;  ///< Each a `StepTappableAction`.
  Ref<StepTappableObject> stepTappable_;
};
