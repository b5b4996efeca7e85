/*
 * Turns the node by an animation curve for a set duration, then leaves it alone. A tap on the prop
 * only rewinds the progress, and the next tick picks it up, so tapping mid-wobble starts over.
 */
#include "behaviours/JoystickWobble.h"

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"
#include "tappables/EffectObject.h"

DESCRIBE(JoystickWobble, Behaviour, originalAngle, wobbleMaxAngle, duration, animationCurve);

void JoystickWobble::OnActivate() {
  eo_ = GetComponent<EffectObject>();
  if (eo_) eo_->StatelessTappable.OnTapped.Add(this, &JoystickWobble::Tapped);
}

void JoystickWobble::OnDeactivate() {
  if (eo_) eo_->StatelessTappable.OnTapped.Remove(this, &JoystickWobble::Tapped);
}

void JoystickWobble::Tick() {
  if (progress_ >= 1) return;
  // Clamping lands on exactly 1, so the curve's end is applied once before the ticks go idle.
  progress_ = Clamp01(progress_ + Time::Delta() / duration);
  CSTransform::SetLocalEulerAngleZ(transform(), Kelo::Utils::MathUtils::LerpAngleUnclamped(
                                                    originalAngle, wobbleMaxAngle, animationCurve.Evaluate(progress_)));
}
