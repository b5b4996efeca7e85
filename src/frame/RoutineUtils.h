#pragma once

#include <iterator>

#include "engine/Engine.h"
#include "frame/Pair.h"

/// Progress over time, for a loop that waits a frame in each round:
///
///     for (float t : RoutineUtils::ZeroToOne(0.5f)) { ...; co_await NextFrame(); }
namespace RoutineUtils {

/// Adds the frame's time in each round, and ends after the first round that reaches the sequence's duration.
template <class Sequence>
class Progress {
 public:
  explicit Progress(Sequence sequence) : sequence_(sequence) {}

  auto operator*() const { return sequence_.At(time_); }
  void operator++() {
    ended_ = time_ >= sequence_.Duration();
    time_ += Time::Delta();
  }
  bool operator==(std::default_sentinel_t) const { return ended_; }

 private:
  Sequence sequence_;
  float time_ = Time::Delta();
  bool ended_ = false;
};

/// The first value is above 0, and the last is exactly 1.
struct ZeroToOne {
  float duration;

  float Duration() const { return duration; }
  float At(float time) const { return time < duration ? time / duration : 1; }
  Progress<ZeroToOne> begin() const { return Progress(*this); }
  std::default_sentinel_t end() const { return {}; }
};

/// Two progresses side by side; the shorter one waits at 1.
struct ZeroToOnePair {
  float first;
  float second;

  float Duration() const { return std::max(first, second); }
  Kelo::Utils::Pair<float> At(float time) const { return {ZeroToOne{first}.At(time), ZeroToOne{second}.At(time)}; }
  Progress<ZeroToOnePair> begin() const { return Progress(*this); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace RoutineUtils
