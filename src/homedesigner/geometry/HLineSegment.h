#pragma once

#include "engine/Engine.h"

namespace HQuads {

/// A horizontal segment, from its left end.
struct HLineSegment {
  float x = 0, y = 0;
  float width = 0;  ///< Not negative for a valid segment.

  HLineSegment() = default;
  HLineSegment(float x, float y, float width) : x(x), y(y), width(width) {}
  /// The right point's height is not used.
  HLineSegment(Vec2 left, Vec2 right) : x(left.x), y(left.y), width(right.x - left.x) {}

  Vec2 GetLeftPoint() const { return {x, y}; }
  Vec2 GetRightPoint() const { return {x + width, y}; }
  float Right() const { return x + width; }

  /// Each of x, y and width on its own, with t clamped to [0, 1].
  static HLineSegment Lerp(const HLineSegment& a, const HLineSegment& b, float t) {
    return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t), engine::Lerp(a.width, b.width, t)};
  }

  bool operator==(const HLineSegment&) const = default;
};

}  // namespace HQuads
