#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The game's one random generator. The same seed gives the same numbers on every machine.
namespace engine::Random {

void Seed(uint64_t seed);
/// Excludes `max`. An empty range gives `min`.
int Int(int min, int max);
/// Includes both ends, which may come in either order.
float Float(float min, float max);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

}  // namespace engine::Random
