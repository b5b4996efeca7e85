#pragma once

#include "engine/Engine.h"
#include "tappables/TappableObject.h"

class ComponentContainer;

/// Turns its node about its z axis while a prop's switch is in a chosen state.
class RotateWhileTappableState : public Behaviour {
 public:
  Ref<ComponentContainer> toggleObject;
  TappableObject::StateEnum rotationState = TappableObject::StateEnum::On;
  float rotationVelocity = 10;  ///< Degrees per second.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Ref<TappableObject> tappable_;
};
