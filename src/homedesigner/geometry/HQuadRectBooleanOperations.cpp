/*
 * Cuts trapezoids along a rectangle's borders so that the pieces are trapezoids again. Horizontal
 * borders are handled by interpolating between the quad's edges, vertical ones by CutXKeepLeft,
 * which CutXKeepRight reuses through a mirror image. Subtract peels off the parts above and below
 * the hole before it cuts the remaining band sideways, while Intersect trims the band first and
 * then cuts it from both sides.
 */
#include "homedesigner/geometry/HQuadRectBooleanOperations.h"

namespace HQuads {

void HQuadRectBooleanOperations::KeepLeftOfLeftSide(const HQuad& q, float cutX, List<HQuad>& output) {
  // The callers' tests make the left side slanted here, so the two x values differ.
  const float y = Lerp(q.top.y, q.bottom.y, InverseLerp(q.top.x, q.bottom.x, cutX));
  const HLineSegment apex(cutX, y, 0);
  // The kept triangle is at the end that reaches further left. With the bottom's left end at (0,
  // 0), the top's at (4, 4) and the cut at 1, it has its apex at (1, 1) and a bottom edge from 0
  // to 1.
  if (q.top.x > q.bottom.x) {
    output.Add({apex, HLineSegment(q.bottom.x, q.bottom.y, cutX - q.bottom.x)});
  } else {
    output.Add({HLineSegment(q.top.x, q.top.y, cutX - q.top.x), apex});
  }
}

void HQuadRectBooleanOperations::CutXKeepLeft(const HQuad& q, float cutX, List<HQuad>& output) {
  const float minL = std::min(q.top.x, q.bottom.x), maxL = std::max(q.top.x, q.bottom.x);
  const float topRight = q.top.Right(), bottomRight = q.bottom.Right();
  const float minR = std::min(topRight, bottomRight), maxR = std::max(topRight, bottomRight);
  if (cutX <= minL) return;
  if (cutX <= maxL && cutX <= minR) {
    KeepLeftOfLeftSide(q, cutX, output);
    return;
  }
  if (cutX <= minR) {
    // The line is right of both left ends and not beyond either right end, so both edges have
    // width. An edge from 2 to 6 cut at 3 keeps 0.25 * 4 = 1.
    output.Add({HLineSegment(q.top.x, q.top.y, InverseLerp(q.top.x, topRight, cutX) * q.top.width),
                HLineSegment(q.bottom.x, q.bottom.y, InverseLerp(q.bottom.x, bottomRight, cutX) * q.bottom.width)});
    return;
  }
  if (cutX >= maxR) {
    output.Add(q);
    return;
  }
  // The line crosses the slanted right side: the half beyond that crossing lies wholly left of the line.
  const float y = Lerp(q.top.y, q.bottom.y, InverseLerp(topRight, bottomRight, cutX));
  HQuad upper, lower;
  q.SplitY(y, upper, lower);
  const bool crossesLeftSideToo = cutX <= maxL;
  // The half at the shorter edge is kept whole. With a top from 0 to 2 at height 4, a bottom from
  // 0 to 6 at height 0 and the cut at 4, the split is at height 2 and the lower half becomes a box
  // from 0 to 4.
  if (topRight < bottomRight) {
    output.Add(upper);
    if (crossesLeftSideToo) {
      KeepLeftOfLeftSide(lower, cutX, output);
    } else {
      output.Add({lower.top, HLineSegment(q.bottom.x, q.bottom.y, cutX - q.bottom.x)});
    }
  } else {
    output.Add(lower);
    if (crossesLeftSideToo) {
      KeepLeftOfLeftSide(upper, cutX, output);
    } else {
      output.Add({HLineSegment(q.top.x, q.top.y, cutX - q.top.x), upper.bottom});
    }
  }
}

void HQuadRectBooleanOperations::CutXKeepRight(const HQuad& q, float cutX, List<HQuad>& output) {
  const int first = output.Count();
  CutXKeepLeft(q.MirrorX(), -cutX, output);
  // Only the quads added by this call are mirrored back; earlier ones in the list belong to the
  // caller.
  for (int i = first; i < output.Count(); ++i) output[i] = output[i].MirrorX();
}

void HQuadRectBooleanOperations::Subtract(const Rect& hole, const HQuad& quad, List<HQuad>& output) {
  if (!hole.Overlaps(quad.GetBoundingBox())) {
    output.Add(quad);
    return;
  }
  // `q` is the band still to be cut. The overlap test above keeps both hole heights within reach
  // of SplitY, which throws outside the quad.
  HQuad q = quad, upper, lower;
  const float holeTop = hole.y + hole.height;
  if (holeTop <= q.top.y) {
    q.SplitY(holeTop, upper, lower);
    output.Add(upper);
    q = lower;
  }
  if (hole.y >= q.bottom.y) {
    q.SplitY(hole.y, upper, lower);
    output.Add(lower);
    q = upper;
  }
  CutXKeepLeft(q, hole.x, output);
  CutXKeepRight(q, hole.x + hole.width, output);
}

void HQuadRectBooleanOperations::Intersect(const Rect& mask, const HQuad& quad, List<HQuad>& output) {
  if (!mask.Overlaps(quad.GetBoundingBox())) return;
  HLineSegment top = quad.top, bottom = quad.bottom;
  const float maskTop = mask.y + mask.height;
  if (maskTop <= top.y)
    top = HLineSegment::Lerp(quad.top, quad.bottom, InverseLerp(quad.top.y, quad.bottom.y, maskTop));
  if (mask.y >= bottom.y) {
    // Measured on the original quad, not on the trimmed top, so that the sides keep their slant.
    bottom = HLineSegment::Lerp(quad.top, quad.bottom, InverseLerp(quad.top.y, quad.bottom.y, mask.y));
  }
  // The shared list is emptied first because it still holds the last call's parts.
  _tmp.Clear();
  CutXKeepRight(HQuad(top, bottom), mask.x, _tmp);
  for (const HQuad& part : _tmp) CutXKeepLeft(part, mask.x + mask.width, output);
}

}  // namespace HQuads
