/*
 * Slides a horizontal segment of fixed width into a quad by reducing the problem to one point, the
 * segment's left end. Fit shrinks the quad to the region open to that point and takes the nearest
 * place on the region's border. FitClosest runs Fit on each quad and keeps the cheapest move, so
 * the segment has to fit whole into a single quad.
 */
#include "homedesigner/geometry/FitHSegInsideHQuads.h"

namespace HQuads {

namespace {

constexpr float kSamePointSqrDistance = 9.9999994e-11f;

float SqrDistance(Vec2 a, Vec2 b) { return Dot(a - b, a - b); }

}  // namespace

// Crossing both sides of a + t * da = b + s * db with db removes s and leaves t. The directions
// must not be parallel, or the divisor is 0.
float FitHSegInsideHQuads::LineIntersec(Vec2 a, Vec2 da, Vec2 b, Vec2 db) {
  return Vector2Cross(b - a, db) / Vector2Cross(da, db);
}

Vec2 FitHSegInsideHQuads::GetClosestPointOnLine(Vec2 from, Vec2 to, Vec2 point) {
  if (SqrDistance(from, to) < kSamePointSqrDistance) return from;
  const Vec2 d = to - from;
  // The second line is perpendicular to the first, so they meet at the foot of the point. Fit
  // needs a place on the edge itself, which rests on Lerp holding t to [0, 1].
  return Lerp(from, to, LineIntersec(from, d, point, {d.y, -d.x}));
}

HLineSegment FitHSegInsideHQuads::Fit(const HQuad& q, const HLineSegment& s) {
  if (q.ContainsHLineSegment(s)) return s;
  // The region where the segment's left point may lie: the quad with its right side moved left by the width.
  const float w = s.width;
  Vec2 topLeft{q.top.x, q.top.y}, bottomLeft{q.bottom.x, q.bottom.y};
  Vec2 topRight{q.top.Right() - w, q.top.y}, bottomRight{q.bottom.Right() - w, q.bottom.y};
  const bool topTooNarrow = topRight.x < topLeft.x, bottomTooNarrow = bottomRight.x < bottomLeft.x;
  if (topTooNarrow && bottomTooNarrow) return {0, 0, 0};
  if (topTooNarrow || bottomTooNarrow) {
    const Vec2 sideUp = topLeft - bottomLeft;
    // The region narrows to a triangle whose tip is where the quad is exactly w wide. With a
    // bottom from 0 to 4 at height 0, a top from 1.5 to 2.5 at height 2 and w = 2, the tip is at
    // (1, 1.33), where the quad spans 1 to 3.
    const Vec2 corner = bottomLeft + sideUp * LineIntersec(bottomLeft, sideUp, bottomRight, topRight - bottomRight);
    (topTooNarrow ? topLeft : bottomLeft) = corner;
    (topTooNarrow ? topRight : bottomRight) = corner;
  }
  const Vec2 p = s.GetLeftPoint();
  // The segment isn't inside, so its left point is outside the region and the nearest place lies
  // on one of the four edges.
  const Vec2 candidates[] = {
      GetClosestPointOnLine(topLeft, topRight, p), GetClosestPointOnLine(bottomLeft, bottomRight, p),
      GetClosestPointOnLine(topLeft, bottomLeft, p), GetClosestPointOnLine(topRight, bottomRight, p)};
  Vec2 best = candidates[0];
  for (const Vec2& candidate : candidates) {
    if (SqrDistance(candidate, p) <= SqrDistance(best, p)) best = candidate;  // A later edge wins a tie.
  }
  return {best.x, best.y, w};
}

std::optional<HLineSegment> FitHSegInsideHQuads::FitClosest(const List<HQuad>& quads, const HLineSegment& s,
                                                            float yDistWeight) {
  std::optional<HLineSegment> best;
  float bestDistance = 0;
  for (const HQuad& quad : quads) {
    const HLineSegment fitted = Fit(quad, s);
    // Drops the (0, 0, 0) that Fit returns for a quad that is too narrow.
    if (fitted.width < s.width) continue;
    // The weight is squared with the height: at weight 2, moving 2 up costs 16 and moving 3 across
    // costs 9. It decides between quads, while Fit uses plain distance within one.
    const float dx = fitted.x - s.x, dy = (fitted.y - s.y) * yDistWeight;
    const float distance = dx * dx + dy * dy;
    if (!best || distance < bestDistance) {
      best = fitted;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace HQuads
