/*
 * Hangs its object under ScaleTransform, grows that pivot along the shared curves, and gives the
 * object back to its first parent at the end.
 */
#include "globemap/ScaleFromOverridePointAnimation.h"

#include "globemap/BasicAppearSettings.h"

DESCRIBE(ScaleFromOverridePointAnimation, CurveAppearAnimation, ScaleTransform, isBig);

void ScaleFromOverridePointAnimation::PrepareAnimation() {
  CurveAppearAnimation::PrepareAnimation();
  animationTimer = 0;
  originalParent = transform()->Parent();
  transform()->SetParent(ScaleTransform, Keep::WorldPose);
  const Vec3 scale = transform()->LocalScale();
  transform()->SetLocalScale({1, scale.y, scale.z});
  // The pivot shrinks only after the reparenting, since a world pose cannot be kept under a parent
  // whose scale is already zero.
  ScaleTransform->SetLocalScale({0, 0, 1});
}

void ScaleFromOverridePointAnimation::UpdateAnimation() {
  if (!Advance()) return;
  ScaleTransform->SetLocalScale(
      {Settings->XScaleCurve.Evaluate(animationTimer), Settings->YScaleCurve.Evaluate(animationTimer), 1});
  PlayAppearSoundOnce(isBig);
}

void ScaleFromOverridePointAnimation::Finish() {
  transform()->SetParent(originalParent, Keep::WorldPose);
  CurveAppearAnimation::Finish();
}
