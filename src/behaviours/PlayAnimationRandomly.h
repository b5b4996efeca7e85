#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Replays its animation after random pauses, and waits while the sky turns.
class PlayAnimationRandomly : public Behaviour {
 public:
  float timeIntervalMin = 0;  ///< Seconds.
  float timeIntervalMax = 1;

 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  Ref<MeshAnimator> animator_;
  float nextTimeToAnimate_ = 0;  ///< Game time.
};
