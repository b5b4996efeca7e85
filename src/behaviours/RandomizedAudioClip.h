#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {
class SoundClip;
}

/// Variations of one sound.
class RandomizedAudioClip : public Asset {
 public:
  List<Ref<SoundClip>> AvailableClips;  ///< At least one.

  /// Drawn from a chance of its own: which variation is heard moves no other draw of the game.
  Ref<SoundClip> GetClip() const;

 private:
  mutable std::optional<uint64_t> chance_;
};
