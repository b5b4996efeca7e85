#include "engine/window/FramePacer.h"

#include <cstdlib>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int displayRate) {
  constexpr int kRate = 60;
  // A display at about our rate sets the beat itself. Staying a little ahead of it means never missing a refresh.
  constexpr double kLead = 0.3;
  const double rate = std::abs(displayRate - kRate) <= 1 ? kRate + kLead : kRate;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));

  due_ += period;
  if (due_ < now - period) due_ = now;  // Time lost in a stall is not made up in a rush.
  return due_;
}

}  // namespace engine
