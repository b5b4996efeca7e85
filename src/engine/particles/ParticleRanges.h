#pragma once

#include "engine/core/Describe.h"

namespace engine {

/// One value, or any between two. In content: `2` or `[1, 3]`.
struct FloatRange {
  FloatRange(float value = 0) : Min(value), Max(value) {}
  FloatRange(float min, float max) : Min(min), Max(max) {}

  float Min, Max;
};

/// One colour, or any blend of two. In content: a colour, or a list of two.
struct ColorRange {
  ColorRange(Color color = Color::White()) : Min(color), Max(color) {}
  ColorRange(Color min, Color max) : Min(min), Max(max) {}

  Color Min, Max;
};

/// Particles emitted all at once. In content: `12` for the start of each run, or `{Time: 0.5, Count: [8, 12]}`.
struct ParticleBurst {
  float Time = 0;
  FloatRange Count;
};

DECLARE_CODEC(FloatRange);
DECLARE_CODEC(ColorRange);
DECLARE_CODEC(ParticleBurst);

}  // namespace engine
