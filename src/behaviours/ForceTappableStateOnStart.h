#pragma once

#include "engine/Engine.h"
#include "tappables/TappableObject.h"

/// Sets its node's switch silently a frame after each activation.
class ForceTappableStateOnStart : public Behaviour {
 public:
  TappableObject::StateEnum stateToForce = TappableObject::StateEnum::On;
  bool onlySetToCurrentState = false;  ///< Only shows the state again when the switch is in it already.

 protected:
  void OnActivate() override;

 private:
  Routine ForceAtEndOfFrame();
};
