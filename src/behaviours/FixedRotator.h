#pragma once

#include "engine/Engine.h"

class EffectObject;

/// Turns its node to a pose while the prop beside it is switched on, and back when it is switched off.
class FixedRotator : public Behaviour {
 public:
  float rotationSpeed = 50;  ///< Share of the way a second.
  Vec3 targetRotation;       ///< Local euler angles.

  void StartRotating(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;

  Ref<EffectObject> effectObject_;
  Vec3 originalRotation_;
  int rotationDirection_ = 0;  ///< Towards the target, back, or resting.
};
