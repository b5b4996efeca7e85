#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A rectangle from its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The upper and right edges are outside.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 extents;  ///< Half the size.

  static Bounds FromSize(Vec3 center, Vec3 size);
  static Bounds FromMinMax(Vec3 min, Vec3 max);

  Vec3 Min() const;
  Vec3 Max() const;
  Vec3 Size() const;
  /// Edges count as inside, and touching boxes intersect.
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  Vec3 ClosestPoint(Vec3 point) const;
  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;

  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  /// Adds `amount` to the size along every axis.
  void Expand(float amount);

  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
