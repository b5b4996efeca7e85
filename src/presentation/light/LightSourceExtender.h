#pragma once

#include "engine/Engine.h"

class SceneLamp;

/// Makes a lamp's light fade in along with its switch animation, and go out at once.
class LightSourceExtender : public Behaviour {
 public:
  Ref<SceneLamp> LightSourceExtendee;

  void TurnOn();
  void TurnOff();
  void CancelTurnOn() { cancel = true; }

 protected:
  void OnCreate() override;

 private:
  Routine _TurnOn();

  bool cancel = false;
};
