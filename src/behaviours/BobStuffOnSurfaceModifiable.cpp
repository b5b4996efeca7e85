/*
 * Tick closes a share of the remaining gap to the target height and speed each frame, so changes
 * begin fast and end softly.
 */
#include "behaviours/BobStuffOnSurfaceModifiable.h"

DESCRIBE(BobStuffOnSurfaceModifiable, BobStuffOnSurface, lerpSpeed);

void BobStuffOnSurfaceModifiable::SetValues(float newHeight, float newSpeed) {
  targetBobHeight_ = newHeight;
  targetBobSpeed_ = newSpeed;
}

void BobStuffOnSurfaceModifiable::OnActivate() {
  // Starting from the current values keeps the surface from easing towards 0 before SetValues is
  // called.
  targetBobHeight_ = height;
  targetBobSpeed_ = speed;
  BobStuffOnSurface::OnActivate();
}

void BobStuffOnSurfaceModifiable::Tick() {
  height = Lerp(height, targetBobHeight_, Time::Delta() * lerpSpeed);
  speed = Lerp(speed, targetBobSpeed_, Time::Delta() * lerpSpeed);
}
