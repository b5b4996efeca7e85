/*
 * Basic operations on a trapezoid whose sides are found by interpolating between its top and
 * bottom edges. They rely on the constructor's order of the edges, top above bottom, for their
 * height tests and box.
 */
#include "homedesigner/geometry/HQuad.h"

#include <stdexcept>

namespace HQuads {

HQuad::HQuad(const HLineSegment& top, const HLineSegment& bottom) : top(top), bottom(bottom) {
  if (top.y < bottom.y) std::swap(this->top, this->bottom);
}

// Compares the segment's ends with the two sides at its height; touching the border counts as
// inside.
bool HQuad::ContainsHLineSegment(const HLineSegment& s) const {
  const float t = InverseLerp(bottom.y, top.y, s.y);
  const float left = Lerp(bottom.x, top.x, t);
  const float right = Lerp(bottom.Right(), top.Right(), t);
  return s.y >= bottom.y && s.x >= left && s.y <= top.y && s.Right() <= right;
}

HQuad HQuad::MirrorX() const {
  // The old right end becomes the new left end: x = 1 with width 2 becomes x = -3 with width 2.
  const auto mirror = [](const HLineSegment& e) { return HLineSegment(-e.x - e.width, e.y, e.width); };
  return {mirror(top), mirror(bottom)};
}

void HQuad::SplitY(float cutY, HQuad& upper, HQuad& lower) const {
  if (cutY > top.y || cutY < bottom.y) throw std::out_of_range("");
  const HLineSegment mid = HLineSegment::Lerp(top, bottom, InverseLerp(top.y, bottom.y, cutY));
  // Both halves share the edge `mid`. `upper` must not be this quad, because `bottom` is still
  // read after `upper` is written.
  upper = {top, mid};
  lower = {mid, bottom};
}

Rect HQuad::GetBoundingBox() const {
  return Rect::FromMinMax({std::min(top.x, bottom.x), bottom.y}, {std::max(top.Right(), bottom.Right()), top.y});
}

}  // namespace HQuads
