#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class AnimationPlayer;
}

/// Replays a named clip a while after each play has ended. Its owner ticks it.
class RepeatedAnimation {
 public:
  Ref<AnimationPlayer> Animation;
  float Delay = 0;  ///< Seconds.
  std::string AnimationName;

  bool IsAnimationValid() const;
  void Tick();
  /// The next tick plays the clip.
  void PlayNow() { timeSinceLastPlay_ = kInfinity; }

 private:
  float timeSinceLastPlay_ = 0;  ///< Counted only while the clip is not playing.
};
