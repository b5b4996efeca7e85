#pragma once

#include <cstdint>

/// The globe map's own chance, for what moves on it only for show (its traffic, flyers and clouds): their draws
/// leave the game's chance as they found it, however long the map is looked at. Draw within a `Random::Aside` on it.
namespace MapDraw {

inline uint64_t chance = 0x6c0be3a9d15e;  ///< The map's stream.

}  // namespace MapDraw
