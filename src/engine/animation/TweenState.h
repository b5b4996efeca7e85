#pragma once

#include "engine/animation/Tweens.h"

namespace engine::detail {

/// What a `Tween` refers to: either one changing value or, for a sequence, a timeline of other tweens.
class TweenState {
 public:
  struct Entry {
    float time;
    std::shared_ptr<TweenState> tween;
  };

  /// Made tweens play by themselves, in this order.
  static std::shared_ptr<TweenState> Make(Ref<Object> target);
  /// A copy, since callbacks make and kill tweens.
  static std::vector<std::shared_ptr<TweenState>> AllMade();
  static void AdvanceAll();

  bool IsAlive() const { return !killed && (target.IsUnset() || target); }
  /// With its delay and loops.
  float TotalTime() const;
  /// Goes to a time since it was made, and does all that is due by then.
  void Seek(float time);
  void Rewind();

  Ref<Object> target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  EaseFunction ease = [](float t) { return Eased(Ease::OutQuad, t); };
  std::array<Action<>, 3> callbacks;  ///< By `Tween::Moment`.

  std::function<Tweens::Step()> begin;
  Tweens::Step step;  ///< Empty until the start value has been read.
  std::vector<Entry> timeline;
  float lastAppended = 0;

  bool autoKill = true;
  bool inSequence = false;
  bool paused = false;
  bool complete = false;
  bool killed = false;

 private:
  void Show(float position);
  void RewindTimeline();
  void Call(Tween::Moment moment) const;

  float elapsed_ = 0;
  int loop_ = 0;
  bool started_ = false;
  int rewinds_ = 0;
};

}  // namespace engine::detail
