#pragma once

#include <optional>
#include <string>

#include "homedesigner/geometry/HQuad.h"

namespace HQuads {

/// Cuts a simple polygon, such as the outline of a wall or a floor, into horizontal quads: one horizontal chord
/// through every vertex, and the trapezoids between consecutive chords.
class SplitPolyPathIntoHQuads {
 public:
  /// A point on the polygon's edge `i`, which runs from vertex i to the next.
  struct CutPoint {
    int i = 0;
    float t = 0;  ///< From the edge's start vertex, in [0, 1].
    Vec2 pos{};

    std::string ToString() const;
    static bool CompareTo_AscendingX(const CutPoint& a, const CutPoint& b) { return a.pos.x < b.pos.x; }
  };

  /// A horizontal chord inside the polygon, kept with the edge that its start lies on.
  struct CutEdge {
    CutPoint start, end;
    int id = 0;  ///< In the order made.
  };

  /// The chord through one vertex, reaching as far as the interior goes on each side.
  struct Cut {
    bool hasLeft = false, hasRight = false;
    CutPoint left, right;
    int mid = 0;  ///< The vertex.
  };

  /// The quads of a simple polygon of at least three points, either way round. The points are not changed.
  static List<HQuad> Do(const List<Vec2>& points);

 private:
  static bool IsPathClockwise(const List<Vec2>& points);
  static Cut SliceHoriz(const List<Vec2>& points, int vertex);
  /// Where along A to B the height y is met, if it is.
  static std::optional<float> HorizIntersec(Vec2 a, Vec2 b, float y);
};

}  // namespace HQuads
