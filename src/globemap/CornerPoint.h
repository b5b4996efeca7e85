#pragma once

#include "engine/Engine.h"

/// A corner of the hull that the app map's camera keeps within: the point, and the planes of the two edges that
/// meet there.
struct CornerPoint {
  /// The points where `Dot(Normal, p) + Distance` is positive are on its positive side.
  struct Plane {
    Vec3 Normal;
    float Distance = 0;

    bool GetSide(Vec3 p) const { return Dot(Normal, p) + Distance > 0; }
  };

  Plane plane1, plane2, cornerPlane;
  Vec3 point;

  /// True when the point is on neither edge's positive side.
  bool ShouldUsePoint(Vec3 p) const { return !plane1.GetSide(p) && !plane2.GetSide(p); }
};
