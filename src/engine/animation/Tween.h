#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Event.h"

namespace engine {

/// Sequences always restart.
enum class LoopMode { Restart, BackAndForth };

/// Turns the elapsed fraction of a tween into the fraction of the way.
using EaseFunction = std::function<float(float)>;

namespace detail {
class TweenState;
}

/// A handle to a timed change; `Tweens` makes them. A tween plays from when it is made, moves on between `Tick` and
/// the routines of each frame, and is killed when it completes or its target is destroyed. Where two change one
/// value, the one made last wins. Empty and killed handles are harmless. A routine can `co_await` one.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  /// Whether it exists and has not been killed.
  explicit operator bool() const;
  /// Neither paused, complete nor killed. Its delay counts.
  bool IsPlaying() const;
  bool IsComplete() const;
  bool KeepWaiting() const { return *this && !IsComplete(); }

  /// The default is `Ease::OutQuad`.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(const AnimationCurve& curve) const;
  /// The start value is read after the delay.
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all, or `kForever`.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  /// False keeps it after completing, to be restarted.
  Tween SetAutoKill(bool autoKill) const;
  Tween SetTarget(Ref<Object> target) const;

  // Each takes a lambda, or an object and its method or a lambda that captures it.

  /// When the delay is over.
  Tween OnStart(auto... action) const { return Set(Moment::Start, Action<>(action...)); }
  /// After every step.
  Tween OnUpdate(auto... action) const { return Set(Moment::Update, Action<>(action...)); }
  Tween OnComplete(auto... action) const { return Set(Moment::Complete, Action<>(action...)); }

  void Pause() const;
  void Play() const;
  /// Plays again from the start value that it read the first time.
  void Restart() const;
  /// Plays again from the value as it is now.
  void RestartFromCurrent() const;
  /// Jumps to the end, with its callbacks. An endless tween has none, and goes on.
  void Complete() const;
  /// Leaves the value where it is, unless asked to complete first.
  void Kill(bool complete = false) const;

  bool operator==(const Tween&) const = default;

  enum class Moment { Start, Update, Complete };

 private:
  friend class TweenSequence;

  Tween Set(Moment moment, Action<> action) const;

  std::shared_ptr<detail::TweenState> state_;
};

/// Tweens laid out on one timeline, made by `Tweens::Sequence`. One that is added is from then on steered by the
/// sequence alone, and keeps its ease, delay, loops and callbacks.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything added so far.
  TweenSequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence Insert(float time, const Tween& tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(auto... action) const { return Append(Instant(Action<>(action...))); }
  TweenSequence InsertCallback(float time, auto... action) const { return Insert(time, Instant(Action<>(action...))); }

 private:
  static Tween Instant(Action<> action);
};

}  // namespace engine
