/*
 * Keeps an untouched surface beside a working copy that loses area with every hole that overlaps
 * it. PunchHole builds the next state in a second list and swaps the two; Reset copies the
 * original back.
 */
#include "homedesigner/geometry/HQuadSurfaceWithRectSubtraction.h"

#include "homedesigner/geometry/HQuadRectBooleanOperations.h"

namespace HQuads {

namespace {

Rect BoundsOf(const List<HQuad>& quads) {
  Rect box = quads.First().GetBoundingBox();
  Vec2 min = box.Min(), max = box.Max();
  for (const HQuad& quad : quads) {
    const Rect each = quad.GetBoundingBox();
    min = glm::min(min, each.Min());
    max = glm::max(max, each.Max());
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

HQuadSurfaceWithRectSubtraction::HQuadSurfaceWithRectSubtraction(const List<HQuad>& original)
    : Original(original), BoundingBox(BoundsOf(original)), Current(original) {}

void HQuadSurfaceWithRectSubtraction::PunchHole(const Rect& hole) {
  // Holes only take area away, so the original's bounds still enclose whatever is left.
  if (!hole.Overlaps(BoundingBox)) return;
  workingList.Clear();
  // Subtract appends to the other list, so `Current` isn't changed while it is walked.
  for (const HQuad& quad : Current) HQuadRectBooleanOperations::Subtract(hole, quad, workingList);
  std::swap(Current, workingList);
}

void HQuadSurfaceWithRectSubtraction::Reset() {
  Current.Clear();
  Current.AddRange(Original);
}

}  // namespace HQuads
