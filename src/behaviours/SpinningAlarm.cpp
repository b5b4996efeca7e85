/*
 * While the switch is on, a routine grows or shrinks a glow and turns the light cones at each
 * step. The switch's events start and stop it, and turning off also puts scale, angles and
 * direction back, so the next run begins from the same state.
 */
#include "behaviours/SpinningAlarm.h"

#include "frame/CSTransform.h"
#include "tappables/EffectObject.h"

DESCRIBE(SpinningAlarm, Behaviour, Gradient, LightCones);

constexpr float kConeStepDegrees = 360.f / 24;
constexpr float kGlowMin = 1, kGlowMax = 2;

void SpinningAlarm::OnActivate() {
  alarm_ = GetComponent<EffectObject>();
  alarm_->Tappable.OnTurnedOn.Add(this, &SpinningAlarm::StartAnimating);
  alarm_->Tappable.OnTurnedOff.Add(this, &SpinningAlarm::StopAnimating);
}

void SpinningAlarm::OnDeactivate() {
  alarm_->Tappable.OnTurnedOn.Remove(this, &SpinningAlarm::StartAnimating);
  alarm_->Tappable.OnTurnedOff.Remove(this, &SpinningAlarm::StopAnimating);
}

void SpinningAlarm::StartAnimating(bool /*silently*/, bool /*remotely*/) {
  // A repeated turn-on would otherwise start a second routine beside the first and lose the handle
  // that stops it.
  if (animating_) return;
  animating_ = true;
  animation_ = StartRoutine(Animate());
}

void SpinningAlarm::StopAnimating(bool /*silently*/, bool /*remotely*/) {
  animating_ = false;
  animation_.Stop();
  Gradient->SetLocalScale({1, 1, 1});
  LightCones->SetEulerAngles({});
  scaleDirectionAndSpeed_ = 2;
}

Routine SpinningAlarm::Animate() {
  while (animating_) {
    co_await Seconds{FRAMERATE};
    const Vec3 scale = Gradient->LocalScale();
    const float grown = scale.x + scaleDirectionAndSpeed_ * FRAMERATE;
    Gradient->SetLocalScale({grown, scale.y + scaleDirectionAndSpeed_ * FRAMERATE, scale.z});
    // At 2 units a second each step of 1/24 second adds 1/12, so the glow climbs from 1 to 2 in
    // about 12 steps and then turns back.
    if (grown >= kGlowMax || grown <= kGlowMin) scaleDirectionAndSpeed_ = -scaleDirectionAndSpeed_;
    CSTransform::SetLocalEulerAngleZ(LightCones, LightCones->LocalEulerAngles().z + kConeStepDegrees);
  }
}
