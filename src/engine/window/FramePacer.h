#pragma once

#include <chrono>

namespace engine {

/// Keeps the game to 60 frames a second, whatever the display's own rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// When the frame after the one that ended at `now` may begin. `displayRate` is in hertz, or 0 when unknown.
  Clock::time_point NextFrame(Clock::time_point now, int displayRate);

 private:
  Clock::time_point due_;
};

}  // namespace engine
