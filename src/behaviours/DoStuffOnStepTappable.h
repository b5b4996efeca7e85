#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class StepTappableObject;

/// Starts effects at chosen steps of a step switch, and stops them at every other step.
class DoStuffOnStepTappable : public Behaviour {
 public:
  /// The first choice of step switch: that of the effect object or the item on it. A prop's is as good as a thing's.
  Ref<ComponentContainer> stepTappableObject;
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
