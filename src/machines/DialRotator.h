#pragma once

#include "engine/animation/AnimationCurve.h"

/// A gauge needle that swings between two angles that its machine sets.
class DialRotator : public Behaviour {
 public:
  float targetAngle1 = 0, targetAngle2 = 0;  ///< Degrees.
  AnimationCurve animationCurve;             ///< 0 is the first angle and 1 the second, over one cycle.

  void UpdateValues(float angle1, float angle2, float speedModifier);

 private:
  void Tick() override;

  float speedMod = 0;  ///< Seconds per cycle; 0 until a machine sets it.
  float progress = 0;
};
