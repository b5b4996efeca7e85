/*
 * Finds a point on a path by choosing the span that `t` falls in and blending the four points
 * around it.
 */
#include "engine/animation/Spline.h"

namespace engine {

DESCRIBE(Spline, Component, Points, Loop);

Vec3 Spline::PointAt(float t) const {
  const int count = Points.Count();
  if (count < 2) return count == 1 ? Points.First() : Vec3();

  const int spans = Loop ? count : count - 1;
  const float place = (Loop ? Repeat(t, 1) : Clamp01(t)) * spans;
  // At the end of an open path `place` equals `spans`; the limit keeps the last span, with `u` =
  // 1.
  const int span = std::min(FloorToInt(place), spans - 1);
  const auto at = [&](int index) { return Points[Loop ? (index + count) % count : Clamp(index, 0, count - 1)]; };

  // A Catmull-Rom arc from b to c.
  const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
  const float u = place - span;
  return b + u / 2 * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace engine
