#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

/// A gauge's needle that swings to and fro between two angles that its machine sets.
class DialRotator : public Behaviour {
 public:
  float targetAngle1 = 0, targetAngle2 = 0;  ///< Degrees: the two ends of the swing.
  AnimationCurve animationCurve;             ///< From the first end (0) to the second (1) over one swing.

  void UpdateValues(float angle1, float angle2, float speedModifier);

 protected:
  void Tick() override;

 private:
  float speedMod = 0;  ///< Seconds a swing; none until a machine sets it.
  float progress = 0;  ///< Into the swing, 0 to 1.
};
