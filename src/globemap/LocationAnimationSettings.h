#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "graphics/GraphicsForward.h"

namespace engine {
class SoundClip;
}  // namespace engine

/// How a building goes up behind scaffolding: the scaffolding's front and back frames, the frame at which the building
/// starts to grow, and its growth over seconds.
class LocationAnimationSettings : public Asset {
 public:
  Ref<MeshAnimationAsset> FrontAnimation, BackAnimation;
  int BackAnimationFrameDelay = 0;  ///< A frame of the front animation.
  int BuildingScaleStartFrame = 0;  ///< A frame of the front animation.
  AnimationCurve BuildingScaleX{{0, 0}, {0.5f, 1}};
  AnimationCurve BuildingScaleY{{0, 0}, {0.5f, 1}};
  Ref<SoundClip> Audio;
};
