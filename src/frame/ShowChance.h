#pragma once

#include <optional>
#include <string_view>

#include "engine/Engine.h"

/// The chance of what characters do only for show: the order in which the sidewalk first lists them, where its
/// silhouettes stand, the order in which its row appears, their blinks and their steps. It is a stream of its own,
/// which follows the game's seed, so that adding a character to the game, or placing one in a location, leaves every
/// draw of the game's chance as it was.
namespace ShowChance {

inline constexpr uint64_t kSalt = 0x5a0e0c4a2ac7e25;

/// The stream, started from the seed at its first use.
inline uint64_t& Stream() {
  static uint64_t stream = Random::StreamFor(kSalt);
  return stream;
}

/// The first state of a stream of the show's for one thing alone, told by its name, whose draws then depend on no
/// one else's.
inline uint64_t StreamFor(std::string_view name) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  return Random::StreamFor(kSalt ^ hash);
}

/// While it lives, every draw comes from `stream`, unless another show's stream is being drawn from already, as the
/// start screen's parade does: that one keeps its draws. None may live across a routine's wait.
inline std::optional<Random::Aside> Aside(uint64_t& stream = Stream()) {
  if (Random::DrawingAside()) return std::nullopt;
  return std::optional<Random::Aside>(std::in_place, stream);
}

}  // namespace ShowChance
