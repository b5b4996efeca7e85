#pragma once

#include "engine/Engine.h"

/// Switches a node on and off by a noise signal that repeats after a while, like a failing bulb.
class Flicker : public Behaviour {
 public:
  Ref<Node> target;
  float noiseSeed = 0;                   ///< Chooses the pattern.
  float loopTime = 1;                    ///< Seconds after which the pattern repeats; above 0.
  float timeScale1 = 1, timeScale2 = 1;  ///< Speeds of the two samples.
  float blend = 0;                       ///< 0 takes only the first sample, 1 only the second.
  float threshold = 0.5f;                ///< The target is on while the noise is above it.
  float offset = 0;                      ///< Seconds into the pattern.

 protected:
  void OnActivate() override { startTime_ = Time::Now(); }

 private:
  void Tick() override;

  float startTime_ = 0;
};
