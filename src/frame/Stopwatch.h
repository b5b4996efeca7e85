/*
 * Adds up running stretches: the finished ones are banked, and the current one is counted from its
 * start.
 */
#pragma once

#include <optional>

#include "engine/core/Time.h"

/// Measures real time.
class Stopwatch {
 public:
  /// One that is running goes on.
  void Start() {
    if (!startedAt_) startedAt_ = engine::Time::Real();
  }
  void Stop() {
    // Bank before clearing the start, or the running stretch is lost.
    banked_ = ElapsedSeconds();
    startedAt_.reset();
  }
  void Reset() { *this = {}; }
  double ElapsedSeconds() const { return banked_ + (startedAt_ ? engine::Time::Real() - *startedAt_ : 0); }

 private:
  double banked_ = 0;
  std::optional<double> startedAt_;
};
