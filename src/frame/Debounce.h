#pragma once

#include "engine/core/Time.h"

/// A value whose changes show only once it has held still for a while.
template <class T>
class Debounce {
 public:
  explicit Debounce(float debounceTime, T initial = {})
      : DebounceTime(debounceTime), visible_(initial), pending_(initial) {}

  float DebounceTime;  ///< Seconds.

  const T& Value() const { return visible_; }
  void SetValue(T value) {
    if (value == pending_) return;
    pending_ = std::move(value);
    timeLastChanged_ = engine::Time::Now();
  }

  /// Call it once a frame. True when `Value` has just changed.
  bool Update() {
    if (visible_ == pending_ || engine::Time::Now() <= timeLastChanged_ + DebounceTime) return false;
    visible_ = pending_;
    return true;
  }

 private:
  T visible_;
  T pending_;
  float timeLastChanged_ = 0;
};
