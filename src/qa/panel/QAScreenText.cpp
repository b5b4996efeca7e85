/*
 * Measures the frame rate over the last 30 frames and writes it with the memory figures, coloured
 * by two thresholds. Tick stores the unscaled frame times in a ring, which Rate averages.
 */
#include "qa/panel/QAScreenText.h"

#include <numeric>

#include "engine/ui/UiText.h"
#include "frame/LowMemoryManager.h"
#include "frame/PerformanceMetrics.h"

DESCRIBE(QAScreenText, Behaviour, fpsCounterText);

constexpr float kSlowRate = 15;    ///< Frames a second.
constexpr float kSmoothRate = 30;  ///< Frames a second.

float QAScreenText::Rate() const {
  if (framesAmount == 0) return 0;
  // Until the ring is full, only its first framesAmount entries hold times. Thirty frames of 0.02
  // seconds add up to 0.6, a rate of 50.
  const float total = std::accumulate(frameTimes.begin(), frameTimes.begin() + framesAmount, 0.f);
  return total > 0 ? static_cast<float>(framesAmount) / total : 0;
}

void QAScreenText::Tick() {
  framesAmount = std::min(kFrames, framesAmount + 1);
  frameTimes.at(frameIndex) = Time::UnscaledDelta();
  // Wraps from 29 to 0, so that the newest time replaces the oldest.
  frameIndex = (frameIndex + 1) % kFrames;
  if (!fpsCounterText) return;
  const float rate = Rate();
  fpsCounterText->Text = fmt::format("FPS: {} GC Memory: {:.2f} Total Memory: {:.2f} Memory Warned: {}",
                                     RoundToInt(rate), PerformanceMetrics::GetGCMemoryUsage(),
                                     PerformanceMetrics::GetMemoryUsage(), LowMemoryManager::LowMemoryWarned());
  // Below 15 is red, from 15 to just under 30 yellow, and 30 or more green.
  fpsCounterText->color = rate < kSlowRate ? red : rate < kSmoothRate ? yellow : green;
}
