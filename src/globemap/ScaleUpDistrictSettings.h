#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// How a new district rumbles and widens into the strip. Times are seconds.
class ScaleUpDistrictSettings : public Asset {
 public:
  float SubAnimationsStartTime = 0;
  float LocationBuildBeginTime = 0.6f;
  float TimeBetweenLocations = 0.2f;
  AnimationCurve CameraRumbleX, CameraRumbleY;  ///< Camera offsets over the rumble.
  AnimationCurve ScaleX{{0, 0}, {1, 1}};        ///< The district's width over the widening.
  Ref<ParticleSystem> RumbleSmoke;              ///< A template.
  Ref<SoundClip> RumbleSound;
};
