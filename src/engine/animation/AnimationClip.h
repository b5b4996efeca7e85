#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Assets.h"

namespace engine {

/// A data asset of curves that move nodes, and of calls at set times.
class AnimationClip : public Asset {
 public:
  /// All local. `Scale` is x and y together, `Angle` is about z, and a node is `Active` from 0.5 up.
  enum class Channel { X, Y, Z, Angle, Scale, ScaleX, ScaleY, Active };

  struct Track {
    std::string Path;  ///< From the player's node; empty for that node itself.
    Channel Property = Channel::X;
    AnimationCurve Curve;
  };

  /// Calls a method of `DESCRIBE_METHODS` on the player's node.
  struct Cue {
    float Time = 0;
    std::string Method;
    Data Argument;
  };

  List<Track> Tracks;
  List<Cue> Events;
  bool Loop = false;
  float Speed = 1;

  /// Seconds up to the last key or event, at a speed of 1.
  float Length() const;
};

}  // namespace engine
