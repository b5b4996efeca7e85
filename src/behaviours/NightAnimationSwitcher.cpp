/*
 * Checks the animator every tick and swaps its animation only when the one showing belongs to the
 * other half of the day.
 */
#include "behaviours/NightAnimationSwitcher.h"

#include "graphics/animation/MeshAnimator.h"
#include "presentation/sky/Sun.h"

DESCRIBE(NightAnimationSwitcher, Behaviour, nightAnimation);

void NightAnimationSwitcher::OnActivate() {
  animator_ = GetComponent<MeshAnimator>();
  // Whatever is showing on activation is taken as the day animation.
  dayAnimation_ = animator_->Animation();
}

// An animation that someone else has set is left alone.
void NightAnimationSwitcher::Tick() {
  const Ref<MeshAnimationAsset> shown = animator_->Animation();
  if (!Sun::IsDay() && shown == dayAnimation_) animator_->SetAnimation(nightAnimation);
  if (Sun::IsDay() && shown == nightAnimation) animator_->SetAnimation(dayAnimation_);
}
