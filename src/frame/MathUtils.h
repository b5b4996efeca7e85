#pragma once

#include "engine/Engine.h"

namespace Kelo::Utils::MathUtils {

/// Into [-180, 180).
inline float NormalizeAngle(float degrees) { return Repeat(degrees + 180, 360) - 180; }
inline float LerpAngleUnclamped(float a, float b, float t) { return a + DeltaAngle(a, b) * t; }

/// The shorter way from a to b on a circle of length 1, in (-0.5, 0.5].
inline float DeltaWrap01(float a, float b) {
  float delta = Repeat(b - a, 1);
  return delta > 0.5f ? delta - 1 : delta;
}
inline float LerpWrap01(float a, float b, float t) { return Repeat(a + DeltaWrap01(a, b) * Clamp01(t), 1); }

/// In [0, b) for a positive b; a when b is 0.
constexpr int Modulo(int a, int b) {
  if (b == 0) return a;
  int remainder = a % b;
  return remainder < 0 ? remainder + b : remainder;
}

}  // namespace Kelo::Utils::MathUtils
