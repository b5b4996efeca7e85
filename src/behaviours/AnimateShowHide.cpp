#include "behaviours/AnimateShowHide.h"

#include "frame/BehaviourUpdater.h"
#include "frame/EasingFuncs.h"

DESCRIBE(AnimateShowHide, CountedBehaviour, ShouldBeVisible, inCurve, outSpeed, scaledTransform);
DESCRIBE(AnimateShowHidePulsating, AnimateShowHide, interval, duration);
DESCRIBE_METHODS(AnimateShowHide, Show, Hide);

constexpr float kMaxWiden = 0.2f, kMaxNarrow = 0.05f;  ///< Of the stretch in one frame.
constexpr float kPulseSwell = 0.2f;
constexpr float kNearZeroSquared = 0.01f;

void AnimateShowHide::OnActivate() {
  CountedBehaviour::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void AnimateShowHide::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void AnimateShowHide::OnEditorValidate() { scaledTransform = transform(); }

void AnimateShowHide::SkipTransition() {
  lastSwitchTime_ = 0;
  visibleCached_ = ShouldBeVisible;
  scale_ = ShouldBeVisible ? 1 : 0;
  Scaled()->SetLocalScale({scale_, scale_, 1});
}

// A shrink goes on from the present size along 1 - u², u growing by outSpeed a second.
void AnimateShowHide::ManagedTick() {
  if (ShouldBeVisible != visibleCached_) {
    visibleCached_ = ShouldBeVisible;
    lastSwitchTime_ = Time::Now();
  }
  float a;
  if (visibleCached_) {
    a = inCurve.Evaluate(Time::Now() - lastSwitchTime_);
  } else {
    const float u = std::sqrt(1 - Clamp01(scale_));
    const float grown = Clamp01(u + Time::Delta() * outSpeed);
    a = 1 - grown * grown;
  }
  const float stretch = Clamp(a - scale_, -kMaxNarrow, kMaxWiden);
  scale_ = a;
  Scaled()->SetLocalScale({a + stretch, a, 1});
}

void AnimateShowHidePulsating::ManagedTick() {
  AnimateShowHide::ManagedTick();
  // Whole intervals at once: one that wakes late in the game pulses at once, and does not catch up a beat a frame.
  if (const float since = Time::Now() - lastPulseTime_; interval > 0 && since >= interval)
    lastPulseTime_ += interval * std::floor(since / interval);
  const Vec3 scale = Scaled()->LocalScale();
  if (scale.x * scale.x + scale.y * scale.y <= kNearZeroSquared) return;
  const float t = Clamp01((Time::Now() - lastPulseTime_) / duration);
  const float a = std::sin(kPi * Kelo::Utils::EasingFuncs::EaseOutQuad(t));
  Scaled()->SetLocalScale(scale + Vec3(1, 1, 0) * a * kPulseSwell);
}
