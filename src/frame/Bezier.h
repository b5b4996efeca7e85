#pragma once

#include "engine/Engine.h"

namespace Bezier {

/// The point at t on the quadratic curve from start to end.
inline Vec3 Quadratic(Vec3 start, Vec3 control, Vec3 end, float t) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

/// The length of that curve, measured along straight segments.
inline float QuadraticLength(Vec3 start, Vec3 control, Vec3 end, int segments) {
  float length = 0;
  Vec3 previous = start;
  for (int i = 1; i <= segments; ++i) {
    const Vec3 point = Quadratic(start, control, end, static_cast<float>(i) / segments);
    length += Distance(std::exchange(previous, point), point);
  }
  return length;
}

/// The point at t on the cubic curve from s to e with the control points p1 and p2.
inline Vec3 Bezier3D(Vec3 s, Vec3 p1, Vec3 p2, Vec3 e, float t) {
  return (((-s + 3.f * p1 - 3.f * p2 + e) * t + (3.f * s - 6.f * p1 + 3.f * p2)) * t + 3.f * (p1 - s)) * t + s;
}

}  // namespace Bezier
