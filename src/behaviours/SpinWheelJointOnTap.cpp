/*
 * Turns taps into a motor speed that fades in a straight line. A tap restarts the fade from the
 * present speed plus a fixed amount, up to a ceiling; each physics step reads the fade, sets the
 * motor and then moves the fade on.
 */
#include "behaviours/SpinWheelJointOnTap.h"

#include "engine/physics/WheelJoint.h"
#include "tappables/EffectObject.h"

DESCRIBE(SpinWheelJointOnTap, Behaviour, Invert, TorquePerTap, Friction);

constexpr float kSpinDownPerTorque = 0.005f;  ///< Seconds of spin-down per unit, at a friction of 1.

void SpinWheelJointOnTap::OnCreate() {
  thisEffectObject_ = GetComponent<EffectObject>();
  wheel_ = GetComponent<WheelJoint>();
}

void SpinWheelJointOnTap::OnActivate() {
  thisEffectObject_->StatelessTappable.OnTapped.Add(this, &SpinWheelJointOnTap::OnTap);
}

void SpinWheelJointOnTap::OnDeactivate() {
  thisEffectObject_->StatelessTappable.OnTapped.Remove(this, &SpinWheelJointOnTap::OnTap);
}

// Taps add to the spin still running.
void SpinWheelJointOnTap::OnTap() {
  t_ = 0;
  torqueStart_ = std::min(torque_ + TorquePerTap, MAX_TORQUE);
}

void SpinWheelJointOnTap::PhysicsTick() {
  if (torqueStart_ <= 0) return;  // Not tapped yet.
  torque_ = Lerp(torqueStart_, 0, t_);
  wheel_->MotorSpeed = Invert ? -torque_ : torque_;
  // From 50 at a friction of 0.5 the fade lasts 50 * 0.005 / 0.5 = 0.5 seconds; from 100 it lasts
  // 1.
  t_ += Time::Delta() * Friction / (torqueStart_ * kSpinDownPerTorque);
}
