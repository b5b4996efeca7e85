#pragma once

#include "engine/Engine.h"
#include "tappables/TappableObject.h"

class ShakeBehaviour;

/// Shakes its prop a while after its switch reaches a state, and stops when it leaves it.
class ShakeOnTappableStateWithDelay : public Behaviour {
 public:
  TappableObject::StateEnum shakeState = TappableObject::StateEnum::On;
  Ref<ShakeBehaviour> shakeBehaviour;
  float delay = 0;  ///< Seconds.

  void ToggleShake(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine ShakeAfterDelay();

  Ref<TappableObject> tappable_;
};
