/*
 * Jumps an animator to a set frame and back again, saving the frame only once so that a repeated
 * `Animate(true)` cannot overwrite it.
 */
#include "behaviours/AnimateOnBobSurface.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(AnimateOnBobSurface, Behaviour, Animator, OnSurfaceFrame);

void AnimateOnBobSurface::Animate(bool on) {
  if (on) {
    if (!savedFrame_) savedFrame_ = Animator->CurrentFrame;
    Animator->Jump(OnSurfaceFrame);
  } else {
    if (savedFrame_) Animator->Jump(*savedFrame_);
    savedFrame_.reset();
  }
}
