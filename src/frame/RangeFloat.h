#pragma once

#include "engine/Engine.h"

/// Two bounds, in either order. In content: `[a, b]`, or one number for both.
struct RangeFloat {
  float value1 = 0;
  float value2 = 0;

  float GetMin() const { return std::min(value1, value2); }
  float GetMax() const { return std::max(value1, value2); }
  bool HasValues() const { return GetMax() != 0; }
  float GetRandomValueInRange() const { return Random::Float(value1, value2); }
};

namespace engine {
DECLARE_CODEC(RangeFloat);
}
