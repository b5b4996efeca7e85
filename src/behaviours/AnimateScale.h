#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class TappableObject;

/// Pulses a part's size along two curves while its owner's switch is on.
class AnimateScale : public Behaviour {
 public:
  Ref<Node> owner;  ///< Carries the switch: an `EffectObject`, or else an `Item`.
  float xAmount = 0, yAmount = 0;
  AnimationCurve xCurve, yCurve;  ///< Over one pulse, 0 to 1.
  bool startActive = false;
  float duration = 1;  ///< Seconds of one pulse.

  void TurnedOn(bool silently, bool remotely);
  void TurnedOff(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Subscribe();

  Ref<TappableObject> tappable_;
  bool started_ = false;
  bool isActive_ = false;
  float timer_ = 0;
  Vec3 originalScale_{1};
};
