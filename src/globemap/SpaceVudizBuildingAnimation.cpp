/*
 * Moves the crater between two marker nodes by a curve over a running percentage, then puts it
 * back and waits.
 */
#include "globemap/SpaceVudizBuildingAnimation.h"

DESCRIBE(SpaceVudizBuildingAnimation, Behaviour, CometCrater, cometCraterCurve, cometCraterSpeed, cometCraterBottom,
         cometCraterTop, cometCraterDelay);

void SpaceVudizBuildingAnimation::AnimateCometCrater() {
  if (cometCraterTimer > 0) {
    cometCraterTimer -= Time::Delta();
    return;
  }
  // At a speed of 0.5 a rise takes two seconds. The clamp makes the end exactly 1, which the test
  // below relies on.
  cometCraterPercent = Clamp01(cometCraterPercent + cometCraterSpeed * Time::Delta());
  const Vec3 bottom = cometCraterBottom->LocalPosition();
  CometCrater->SetLocalPosition(
      Lerp(bottom, cometCraterTop->LocalPosition(), cometCraterCurve.Evaluate(cometCraterPercent)));
  if (cometCraterPercent < 1) return;
  cometCraterPercent = 0;
  cometCraterTimer = cometCraterDelay;
  CometCrater->SetLocalPosition(bottom);
}
