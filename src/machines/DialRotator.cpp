/*
 * Swings a needle between two angles by a repeating curve, easing towards the curve's angle frame
 * by frame.
 */
#include "machines/DialRotator.h"

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"

DESCRIBE(DialRotator, Behaviour, targetAngle1, targetAngle2, animationCurve);

constexpr float kSmoothing = 0.5f;  ///< Of the way to the target, each frame.

void DialRotator::UpdateValues(float angle1, float angle2, float speedModifier) {
  targetAngle1 = angle1;
  targetAngle2 = angle2;
  speedMod = speedModifier;
}

void DialRotator::Tick() {
  // Guards the division below: no cycle length has been set yet. A value of 4 gives a four-second
  // cycle.
  if (speedMod == 0) return;
  progress = Repeat(progress + Time::Delta() / speedMod, 1);
  const float target =
      Kelo::Utils::MathUtils::LerpAngleUnclamped(targetAngle1, targetAngle2, animationCurve.Evaluate(progress));
  CSTransform::SetLocalEulerAngleZ(transform(), LerpAngle(transform()->LocalEulerAngles().z, target, kSmoothing));
}
