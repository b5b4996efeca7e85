#pragma once

#include "engine/Engine.h"

namespace Bezier {

/// The point at t on the cubic curve from s to e with the control points p1 and p2.
inline Vec3 Bezier3D(Vec3 s, Vec3 p1, Vec3 p2, Vec3 e, float t) {
  return (((-s + 3.f * p1 - 3.f * p2 + e) * t + (3.f * s - 6.f * p1 + 3.f * p2)) * t + 3.f * (p1 - s)) * t + s;
}

}  // namespace Bezier
