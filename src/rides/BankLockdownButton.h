#pragma once

#include "engine/Engine.h"

class BankPowerSwitch;
class EffectObject;
class TouchInputParser;
struct VTouch;

/// A bank's lockdown button: a press rolls the metal curtains down or up.
class BankLockdownButton : public Behaviour {
 public:
  List<Ref<EffectObject>> MetalCurtains;   ///< Moved by their movers.
  Ref<EffectObject> AnimatedMetalCurtain;  ///< Switched; may be missing.
  Ref<BankPowerSwitch> PowerSwitch;        ///< The hall's switch; the button leaves it alone.

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnPick(const VTouch& touch, bool inside);

  Ref<TouchInputParser> touchParser;
};
