#pragma once

#include "homedesigner/geometry/HLineSegment.h"

namespace HQuads {

/// A trapezoid with horizontal top and bottom edges and free slanted sides; a triangle has an edge of width 0.
struct HQuad {
  HLineSegment top, bottom;  ///< top.y >= bottom.y

  HQuad() = default;
  /// Swaps the edges when `top` lies below `bottom`.
  HQuad(const HLineSegment& top, const HLineSegment& bottom);

  bool ContainsHLineSegment(const HLineSegment& segment) const;
  /// Mirrored at x = 0.
  HQuad MirrorX() const;
  /// Throws when `cutY` lies outside the quad's height.
  void SplitY(float cutY, HQuad& upper, HQuad& lower) const;
  Rect GetBoundingBox() const;

  bool operator==(const HQuad&) const = default;
};

}  // namespace HQuads
