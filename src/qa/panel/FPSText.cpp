/*
 * Averages frame rates over windows of updateInterval seconds and writes its three lines of text
 * as each window closes.
 */
#include "qa/panel/FPSText.h"

#include "engine/ui/UiText.h"

DESCRIBE(FPSText, Behaviour, updateInterval, lowestFPS);

void FPSText::OnFirstFrame() {
  text = node()->GetComponent<UiText>();
  if (!text) {
    Log::Error("FPSText needs a Text component!");
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSText::Tick() {
  if (!text) return;
  const float delta = Time::UnscaledDelta();
  timeleft -= delta;
  if (delta > 0) accum += Time::Scale() / delta;
  ++frames;
  if (timeleft > 0) return;
  totalAccum += accum;
  totalFrames += static_cast<float>(frames);
  // A mean of per-frame rates, not frames over seconds: at scale 1, frames of 0.01 s and 0.03 s
  // give (100 + 33.3) / 2 = 66.7, not 50.
  meanFPS = totalAccum / totalFrames;
  const float windowRate = accum / static_cast<float>(frames);
  lowestFPS = std::min(lowestFPS, windowRate);
  text->Text = fmt::format("{:.2f} Live FPS\n{:.2f} Mean FPS\n{:.2f} Lowest FPS", windowRate, meanFPS, lowestFPS);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}
