/*
 * Shakes its node while the one switch among the main container's components is on. The first
 * frame stores the resting position and subscribes to the switch. Turning on enters this behaviour
 * in the shared tick list, and turning off removes it and restores the rest pose. While listed, it
 * works out its pose from the clock and noise alone, with no state carried between ticks.
 */
#include "behaviours/VibrateWhenTapped.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

DESCRIBE(VibrateWhenTapped, CountedBehaviour, mainCC, vibrationFrequency, vibrationAmplitudeAngle,
         displacementAmplitude);

constexpr float kNoiseStep = 0.7f;  ///< Along the noise, per period.

void VibrateWhenTapped::OnFirstFrame() {
  initialLocalPos_ = XY(transform()->LocalPosition());
  for (Ref<KeloComponent> part : mainCC->MyComponents) {
    if (Ref<TappableObject> tappable = part.As<TappableObject>()) {
      // Exactly one switch is required: a second one, or none, throws before anything is
      // subscribed.
      if (tappableComponent_) throw std::logic_error(mainCC->node()->Name + " has more than one switch to rattle by");
      tappableComponent_ = tappable;
    }
  }
  if (!tappableComponent_) throw std::logic_error(mainCC->node()->Name + " has no switch to rattle by");
  tappableComponent_->OnTurnedOn.Add(this, &VibrateWhenTapped::HandleTurnedOn);
  tappableComponent_->OnTurnedOff.Add(this, &VibrateWhenTapped::HandleTurnedOff);
}

void VibrateWhenTapped::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  CountedBehaviour::OnDeactivate();
}

void VibrateWhenTapped::HandleTurnedOn(bool /*silently*/, bool /*remotely*/) {
  // A repeated on event must not add a second entry.
  if (!BehaviourUpdater::TickBehaviours.Contains(this)) BehaviourUpdater::TickBehaviours.Add(this);
}

void VibrateWhenTapped::HandleTurnedOff(bool /*silently*/, bool /*remotely*/) {
  BehaviourUpdater::TickBehaviours.Remove(this);
  // Zero values put the node at its stored position, but at angle 0 rather than a stored angle.
  SetPositionAndRotation({});
}

void VibrateWhenTapped::ManagedTick() { SetPositionAndRotation(Vibrate(vibrationFrequency)); }

void VibrateWhenTapped::SetPositionAndRotation(AngleAndDisplacement values) {
  CSTransform::SetLocalEulerAngleZ(transform(), values.Angle * vibrationAmplitudeAngle);
  CSTransform::SetLocalXAndYVector(transform(), initialLocalPos_ + values.Displacement * displacementAmplitude);
}

float VibrateWhenTapped::RandomWithAlternatingSign(float elapsed, float frequency) {
  // The noise changes only when this whole number does, so the pose holds for a period and then
  // jumps. At frequency 10, 0.25 s gives period 2, which is even and takes the negative sign.
  const int period = static_cast<int>(elapsed * frequency);
  const float noise = PerlinNoise(0, kNoiseStep * static_cast<float>(period));
  return period % 2 == 0 ? -noise : noise;
}

VibrateWhenTapped::AngleAndDisplacement VibrateWhenTapped::Vibrate(float frequency) {
  const float a = RandomWithAlternatingSign(Time::Now(), frequency);
  const float s = a > 0 ? 1.f : (a < 0 ? -1.f : 0.f);
  // Squaring softens small values and s restores the sign. For a = 0.5 the angle is 0.25, x is
  // -0.25 and y about 0.29; for -0.5 the angle and x swap signs while y stays the same, so the
  // node rises on both sides.
  return {a * a * s, {-a * a * s, 1 - std::cos(a * kPi / 2)}};
}
