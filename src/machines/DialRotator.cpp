#include "machines/DialRotator.h"

#include <cmath>

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"

DESCRIBE(DialRotator, Behaviour, targetAngle1, targetAngle2, animationCurve);

constexpr float kHalfway = 0.5f;

void DialRotator::UpdateValues(float angle1, float angle2, float speedModifier) {
  targetAngle1 = angle1;
  targetAngle2 = angle2;
  speedMod = speedModifier;
}

void DialRotator::Tick() {
  if (speedMod == 0) return;
  progress += Time::Delta() / speedMod;
  progress -= std::floor(progress);
  const float target =
      Kelo::Utils::MathUtils::LerpAngleUnclamped(targetAngle1, targetAngle2, animationCurve.Evaluate(progress));
  const float current = transform()->LocalEulerAngles().z;
  CSTransform::SetLocalEulerAngleZ(transform(), current + DeltaAngle(current, target) * kHalfway);
}
