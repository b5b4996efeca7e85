/*
 * Exchanges a prop's tap animation, and its sound if there are any, for another from a list. A tap
 * picks the new index at once but only starts a countdown; `Tick` runs it down and
 * `SwitchAnimation` then shows the choice and raises the event. `SwitchInstant` shows its choice
 * without the wait.
 */
#include "behaviours/AnimationSwitcher.h"

#include "graphics/animation/MeshAnimator.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(AnimationSwitcher::SwitchType, None, Cycle, ByIndex);
DESCRIBE(AnimationSwitcher, Behaviour, switchType, animations, individualSounds, currentAnimationIndex);

void AnimationSwitcher::OnActivate() {
  effectObject_ = GetComponent<EffectObject>();
  if (!effectObject_) {
    Log::Warning("AnimationSwicher attached to object without effectObject!");
    return;
  }
  if (!individualSounds.Empty() && individualSounds.Count() != animations.Count()) {
    Log::Warning("The number of sounds dont match the number of animations! It needs to!");
    // Leaving here also skips the subscription, so `listening_` stays false and `OnDeactivate` has
    // nothing to remove.
    return;
  }
  if (!individualSounds.Empty()) {
    effectObject_->StatelessTappable.MakeTapSounds().Parameters.Clip = individualSounds[currentAnimationIndex];
  }
  if (switchType == SwitchType::Cycle) {
    // `Tapped` is overloaded, so the cast picks the version without an index.
    effectObject_->StatelessTappable.OnTapped.Add(
        this, static_cast<void (AnimationSwitcher::*)()>(&AnimationSwitcher::Tapped));
    listening_ = true;
  }
}

void AnimationSwitcher::OnDeactivate() {
  if (!listening_) return;
  effectObject_->StatelessTappable.OnTapped.Remove(
      this, static_cast<void (AnimationSwitcher::*)()>(&AnimationSwitcher::Tapped));
  listening_ = false;
}

void AnimationSwitcher::SwitchInstant(int index) {
  currentAnimationIndex = index;
  ShowCurrent();
}

void AnimationSwitcher::Tapped(int index) {
  currentAnimationIndex = index;
  WaitForPlayingAnimation();
}

void AnimationSwitcher::Tapped() {
  // Wraps round: with three animations, index 2 is followed by 0.
  currentAnimationIndex = (currentAnimationIndex + 1) % animations.Count();
  WaitForPlayingAnimation();
}

void AnimationSwitcher::WaitForPlayingAnimation() {
  // The prop still holds the old animation here, so the wait is that one's full length. Another
  // tap meanwhile starts the wait afresh and replaces the chosen index.
  postAnimationTimer_ = effectObject_->StatelessTappable.Animation->Duration();
  hasTapped_ = true;
}

void AnimationSwitcher::SwitchAnimation() {
  ShowCurrent();
  hasTapped_ = false;
  // Raised last, with the flag already cleared, so a listener may call `Tapped` and its new wait
  // is kept.
  SwitchedAnimation.Raise(this, currentAnimationIndex);
}

void AnimationSwitcher::ShowCurrent() {
  StatelessTappableObject& tappable = effectObject_->StatelessTappable;
  tappable.Animation = animations[currentAnimationIndex];
  tappable.Animator->SetAnimation(tappable.Animation);
  tappable.Animator->Jump(0);
  if (!individualSounds.Empty()) tappable.MakeTapSounds().Parameters.Clip = individualSounds[currentAnimationIndex];
}

void AnimationSwitcher::Tick() {
  if (!hasTapped_) return;
  postAnimationTimer_ -= Time::Delta();
  if (postAnimationTimer_ <= 0) SwitchAnimation();
}
