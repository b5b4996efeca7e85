/*
 * Repeats a scale pulse while a switch is on, and puts the first scale back when it turns off. The
 * switch's events only set `isActive_` and rewind the timer; `Tick` does the scaling.
 * `OnFirstFrame` must come first, because it finds the switch and records the scale that all
 * pulses start from.
 */
#include "behaviours/AnimateScale.h"

#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(AnimateScale, Behaviour, owner, xAmount, yAmount, xCurve, yCurve, startActive, duration);

void AnimateScale::OnFirstFrame() {
  started_ = true;
  originalScale_ = transform()->LocalScale();
  isActive_ = startActive;
  if (Ref<EffectObject> prop = owner->GetComponent<EffectObject>()) {
    tappable_ = &prop->Tappable;
  } else if (Ref<Item> item = owner->GetComponent<Item>()) {
    tappable_ = &item->Tappable;
  }
  Subscribe();
  // A switch that was already on raises no event now, so its state is read here.
  if (tappable_ && tappable_->IsOn()) {
    isActive_ = true;
    timer_ = 0;
  }
}

void AnimateScale::OnActivate() {
  // Before the first frame the switch is not known yet; `OnFirstFrame` subscribes that time.
  if (started_) Subscribe();
}

void AnimateScale::OnDeactivate() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Remove(this, &AnimateScale::TurnedOn);
  tappable_->OnTurnedOff.Remove(this, &AnimateScale::TurnedOff);
}

void AnimateScale::Subscribe() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Add(this, &AnimateScale::TurnedOn);
  tappable_->OnTurnedOff.Add(this, &AnimateScale::TurnedOff);
}

void AnimateScale::TurnedOn(bool /*silently*/, bool /*remotely*/) {
  isActive_ = true;
  timer_ = 0;
}

void AnimateScale::TurnedOff(bool /*silently*/, bool /*remotely*/) {
  isActive_ = false;
  transform()->SetLocalScale(originalScale_);
  timer_ = 0;
}

void AnimateScale::Tick() {
  if (!started_ || !isActive_) return;
  if (timer_ < duration) {
    timer_ += Time::Delta();
    // Back to zero at the end, so the pulse repeats.
    if (timer_ >= duration) timer_ = 0;
  }
  const float t = Clamp01(timer_ / duration);
  const Vec3 goal(originalScale_.x + xCurve.Evaluate(t) * xAmount, originalScale_.y + yCurve.Evaluate(t) * yAmount, 1);
  // The curve's share is weighted by `t` again: from 1, with an amount of 0.2 and a curve at 1,
  // halfway gives 1.1, not 1.2.
  transform()->SetLocalScale(Lerp(originalScale_, goal, t));
}
