#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;

/// The base of effects that bob, and of what switches them on.
class BobBehaviour : public Behaviour {
 public:
  enum class ActivationTypeEnum { AlwaysOn, ItemTappable, EffectObjectTappable, EffectObjectMover };

  ActivationTypeEnum activationType = ActivationTypeEnum::AlwaysOn;
  Ref<Item> ownerItem;
  Ref<EffectObject> ownerEffectObject;
  Ref<Node> bobTransform;  ///< By default its own.
  bool bobX = false;
  bool bobY = true;
  float height = 1;  ///< Local units to each side, or to the top of a bounce.
  float speed = 1;   ///< Radians a second.

  /// Also starts and stops the bob, when its switch has changed.
  bool ShouldBob();
  void SetIsPaused(bool isPaused) { isPaused_ = isPaused; }

 protected:
  void OnEditorValidate() override;
  virtual void OnStartBob() {}
  virtual void OnStopBob() {}

 private:
  bool IsSwitchedOn() const;

  bool isPaused_ = false;
  bool shouldBob_ = false;
};
