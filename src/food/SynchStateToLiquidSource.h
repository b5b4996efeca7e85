#pragma once

#include "engine/Engine.h"

class EffectObject;
class LiquidSource;

/// Switches a prop on and off with a tap, such as a handle that turns while the water runs.
class SynchStateToLiquidSource : public Behaviour {
 public:
  Ref<LiquidSource> liquidSource;
  Ref<EffectObject> effectObject;

  // The flags are there to fit the tap's events.
  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;
};
