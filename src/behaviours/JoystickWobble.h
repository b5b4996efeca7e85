#pragma once

#include "engine/animation/AnimationCurve.h"

class EffectObject;

/// Wobbles a stick along a curve whenever its prop is tapped, and once when the scene starts.
class JoystickWobble : public Behaviour {
 public:
  float originalAngle = 0, wobbleMaxAngle = 0;  ///< Degrees.
  float duration = 1;                           ///< Seconds.
  AnimationCurve animationCurve;                ///< From 0 to 1, of the way to `wobbleMaxAngle`.

  void Tapped() { progress_ = 0; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;

  Ref<EffectObject> eo_;
  float progress_ = 0;
};
