#pragma once

#include "engine/Engine.h"

class EffectObject;
namespace engine {
class WheelJoint;
}

/// Gives a wheel a spin on each tap that dies away with friction.
class SpinWheelJointOnTap : public Behaviour {
 public:
  static constexpr float MAX_TORQUE = 700;

  bool Invert = false;
  float TorquePerTap = 50;
  float Friction = 0.5f;

  void OnTap();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void PhysicsTick() override;

  Ref<EffectObject> thisEffectObject_;
  Ref<WheelJoint> wheel_;
  float t_ = 0;  ///< Of the spin-down.
  float torqueStart_ = 0;
  float torque_ = 0;  ///< The present motor speed.
};
