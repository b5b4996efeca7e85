#pragma once

#include "engine/Engine.h"

/// A plane across the map, seen edge on: the side its normal points to is the positive one.
struct MapPlane {
  Vec3 normal{0, 1, 0};
  float distance = 0;

  static MapPlane Through(Vec3 normal, Vec3 point) { return {normal, -glm::dot(normal, point)}; }
  float GetDistanceToPoint(Vec3 point) const { return glm::dot(normal, point) + distance; }
  bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0; }
};

/// A corner of the app map's hull, between the edge planes on either side of it.
struct CornerPoint {
  MapPlane plane1, plane2, cornerPlane;
  Vec3 point{0};

  /// The point lies beyond the corner, on the positive side of neither edge.
  bool ShouldUsePoint(Vec3 at) const { return !plane1.GetSide(at) && !plane2.GetSide(at); }
};
