#pragma once

#include <optional>

#include "homedesigner/geometry/HQuad.h"

namespace HQuads {

/// Finds where a horizontal segment of fixed width fits inside quads, nearest to where it is.
class FitHSegInsideHQuads {
 public:
  /// The fitted segment nearest to `segment`, with vertical moves weighed by `yDistWeight`; none when no quad
  /// takes it.
  static std::optional<HLineSegment> FitClosest(const List<HQuad>& quads, const HLineSegment& segment,
                                                float yDistWeight);
  /// `segment` moved to the nearest place inside `quad`, or (0, 0, 0) when it is too wide for it.
  static HLineSegment Fit(const HQuad& quad, const HLineSegment& segment);

 private:
  static Vec2 GetClosestPointOnLine(Vec2 from, Vec2 to, Vec2 point);
  /// The parameter along the first line where it meets the second.
  static float LineIntersec(Vec2 a, Vec2 da, Vec2 b, Vec2 db);
  static float Vector2Cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }
};

}  // namespace HQuads
