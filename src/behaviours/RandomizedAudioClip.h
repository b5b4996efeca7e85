#pragma once

#include "engine/Engine.h"

namespace engine {
class SoundClip;
}

/// Variations of one sound.
class RandomizedAudioClip : public Asset {
 public:
  List<Ref<SoundClip>> AvailableClips;  ///< At least one.

  Ref<SoundClip> GetClip() const;
};
