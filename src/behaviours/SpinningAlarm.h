#pragma once

#include "engine/Engine.h"

class EffectObject;

/// Pulses a glow and turns light cones while an alarm is switched on.
class SpinningAlarm : public Behaviour {
 public:
  static constexpr float FRAMERATE = 1.f / 24;

  Ref<Node> Gradient;  ///< The pulsing glow.
  Ref<Node> LightCones;

  void StartAnimating(bool silently, bool remotely);
  void StopAnimating(bool silently, bool remotely);
  bool IsAnimating() const { return animating_; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine Animate();

  Ref<EffectObject> alarm_;
  bool animating_ = false;
  Routine animation_;
  int scaleDirectionAndSpeed_ = 2;  ///< Scale units per second; the sign is the direction.
};
