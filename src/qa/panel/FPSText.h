#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// Shows the frame rate of the last half second, its mean since the start and the lowest yet.
class FPSText : public Behaviour {
 public:
  float updateInterval = 0.5f;  ///< Seconds.
  Ref<engine::UiText> text;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float totalAccum = 0, totalFrames = 0;
  float meanFPS = 0;
  float lowestFPS = 60;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
};
