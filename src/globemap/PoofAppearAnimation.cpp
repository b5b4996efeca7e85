/*
 * Grows its object in x and y along the two shared curves, from a scale of zero set at
 * preparation, with z left at 1 throughout.
 */
#include "globemap/PoofAppearAnimation.h"

#include "globemap/BasicAppearSettings.h"

DESCRIBE(PoofAppearAnimation, CurveAppearAnimation, isBig);

void PoofAppearAnimation::PrepareAnimation() {
  CurveAppearAnimation::PrepareAnimation();
  animationTimer = 0;
  transform()->SetLocalScale({0, 0, 1});
}

void PoofAppearAnimation::UpdateAnimation() {
  if (!Advance()) return;
  transform()->SetLocalScale(
      {Settings->XScaleCurve.Evaluate(animationTimer), Settings->YScaleCurve.Evaluate(animationTimer), 1});
  PlayAppearSoundOnce(isBig);
}
