#pragma once

#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/AudioParameters.h"

/// Swings its node between two angles for ever, with a sound at each turn.
class PingPongRotator : public Behaviour {
 public:
  float targetAngle1 = 0, targetAngle2 = 0;  ///< Degrees.
  float duration = 1;                        ///< Seconds of one leg.
  AnimationCurve animationCurve;             ///< Over 0 to 1; a leg ends when it reaches 1.
  AudioParameters turnSfx1, turnSfx2;        ///< Towards the first angle, and the second. Both, or none.

  /// Goes from 0 to 1 and back, leg by leg.
  float GetPingPongedValue() const { return isMovingForward_ ? progress_ : 1 - progress_; }

 protected:
  void OnActivate() override;

 private:
  void Tick() override;
  void Turn();

  float progress_ = 0;
  float currentTargetAngle_ = 0, prevTargetAngle_ = 0;
  bool isMovingForward_ = true;
};
