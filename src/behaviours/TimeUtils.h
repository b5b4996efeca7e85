#pragma once

#include "engine/Engine.h"

namespace TimeUtils {

/// Ticks once every `Interval` of game time, when asked.
struct TimerStruct {
  float Interval = 0;      ///< Seconds.
  float lastTickTime = 0;  ///< Game time.

  /// Whether an interval has passed since the last tick, which this then is.
  bool HasTicked() {
    if (Interval > Time::Now() - lastTickTime) return false;
    lastTickTime = Time::Now();
    return true;
  }
};

}  // namespace TimeUtils
