#pragma once

#include "engine/Engine.h"

class EffectObject;
class SceneLamp;

/// A bank's power switch: once its lever has moved, every lamp of the hall follows it.
class BankPowerSwitch : public Behaviour {
 public:
  List<Ref<SceneLamp>> Lamps;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);
  void Toggle(bool on);
  Routine SwitchLampsAfterLever(bool on);

  Ref<EffectObject> thisObject;
  Routine toggleRoutine;
};
