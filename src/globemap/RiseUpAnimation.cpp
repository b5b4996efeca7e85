/*
 * Lowers its object by RiseDistance at preparation and then lifts it back along the y curve.
 */
#include "globemap/RiseUpAnimation.h"

#include "globemap/BasicAppearSettings.h"
#include "globemap/MapAnimationManager.h"

DESCRIBE(RiseUpAnimation, CurveAppearAnimation, NoSFX, RiseDistance);

void RiseUpAnimation::PrepareAnimation() {
  CurveAppearAnimation::PrepareAnimation();
  targetLocalPosition = transform()->LocalPosition();
  startPosition = targetLocalPosition - Vec3(0, RiseDistance, 0);
  transform()->SetLocalPosition(startPosition);
}

void RiseUpAnimation::UpdateAnimation() {
  if (!Advance()) return;
  const float t = Clamp01(animationTimer);
  transform()->SetLocalPosition(Lerp(startPosition, targetLocalPosition, Settings->YScaleCurve.Evaluate(t)));
  // Dividing by SpeedModifier turns the rest of the timer into playing time: 6 left at a modifier
  // of 2 gives 3, under SFX_TIME, so the sound is due.
  if (NoSFX || hasPlayedSFX || (Settings->Duration() - animationTimer) / SpeedModifier >= SFX_TIME) return;
  hasPlayedSFX = true;
  if (MapAnimationManager::Instance()) MapAnimationManager::Instance()->PlaySkylineSound();
}
