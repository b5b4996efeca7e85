/*
 * Implements the handles through which game code sets up and steers tweens. A handle shares its
 * `TweenState` with its copies, so setters change that state and return the same tween for
 * chaining. Sequences place the states of other tweens on their own timeline.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

namespace engine {

Tween::operator bool() const { return state_ && state_->IsAlive(); }

bool Tween::IsPlaying() const { return *this && !state_->paused && !state_->complete; }

bool Tween::IsComplete() const { return state_ && state_->complete; }

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (state_) state_->ease = [=](float t) { return Eased(ease, t, overshoot); };
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
  // The curve is stretched over the tween: with a last key at 2, halfway reads it at 1. The copy
  // lets the caller's curve go.
  if (state_) state_->ease = [curve](float t) { return curve.Evaluate(t * curve.EndTime()); };
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  if (!state_) return *this;
  // Any negative count means forever, and 0 counts as 1.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopMode = mode;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (state_) state_->autoKill = autoKill;
  return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
  if (state_) state_->target = target;
  return *this;
}

Tween Tween::Set(Moment moment, Action<> action) const {
  // There is one callback for each moment, so a second one replaces the first.
  if (state_) state_->callbacks[static_cast<int>(moment)] = std::move(action);
  return *this;
}

void Tween::Pause() const {
  if (state_) state_->paused = true;
}

void Tween::Play() const {
  if (state_) state_->paused = false;
}

void Tween::Restart() const {
  if (*this) state_->Rewind();
}

void Tween::RestartFromCurrent() const {
  if (!*this) return;
  state_->Rewind();
  // Without a step, the next `Show` calls `begin` again, which reads a new start value.
  state_->step = nullptr;
}

void Tween::Complete() const {
  const auto state = state_;  // A callback may overwrite this handle.
  if (state && state->loops != kForever) state->Seek(state->TotalTime());
}

void Tween::Kill(bool complete) const {
  // Completing runs callbacks that may overwrite this handle; the copy makes sure that the same
  // tween is killed.
  const Tween self = *this;
  if (complete) self.Complete();
  if (self.state_) self.state_->killed = true;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  // Noted before the insertion moves the end. After appending 2 seconds and joining 3, both start
  // at 0, and the next one appended starts at 3.
  if (state_) state_->lastAppended = state_->duration;
  return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const { return Insert(state_ ? state_->lastAppended : 0, tween); }

TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
  if (!state_ || !tween) return *this;
  if (tween.state_->loops == kForever) detail::ThrowFault("An endless tween cannot be part of a sequence");
  tween.state_->inSequence = true;
  auto& timeline = state_->timeline;
  // Entries of equal time stay in the order they were added. The length is taken now, so delay and
  // loops have to be set before a tween is added.
  timeline.insert(std::ranges::upper_bound(timeline, time, {}, &detail::TweenState::Entry::time), {time, tween.state_});
  state_->duration = std::max(state_->duration, time + tween.state_->TotalTime());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const { return Append(Instant({}).SetDelay(seconds)); }

Tween TweenSequence::Instant(Action<> action) { return Tween(detail::TweenState::Make({})).OnComplete(action); }

}  // namespace engine
