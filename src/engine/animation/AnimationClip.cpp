/*
 * Registers the clip's data for the engine and works out how long a clip lasts.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

DESCRIBE(AnimationClip, Asset, Tracks, Events, Loop, Speed);
DESCRIBE(AnimationClip::Track, void, Path, Property, Curve);
DESCRIBE(AnimationClip::Cue, void, Time, Method, Argument);
DESCRIBE_ENUM(AnimationClip::Channel, X, Y, Z, Angle, Scale, ScaleX, ScaleY, Active);

// The latest curve end or cue wins: curves ending at 1.2 with a cue at 1.5 give 1.5. An empty clip
// gives 0, and Speed is not applied.
float AnimationClip::Length() const {
  float length = 0;
  for (const Track& track : Tracks) length = std::max(length, track.Curve.EndTime());
  for (const Cue& cue : Events) length = std::max(length, cue.Time);
  return length;
}

}  // namespace engine
