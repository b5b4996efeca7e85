/*
 * Samples a spline into straight segments and walks a position along them. Move keeps the distance
 * along the whole line and the distance into the current segment side by side; a line and the
 * positions on it share one unchanging segment list.
 */
#include "rides/SegmentedLine.h"

#include "engine/animation/Spline.h"

namespace Kelo::Misc {

// Length counts z while Normalized is flat: (0, 0, 0) to (3, 4, 12) gives 13 and (0.6, 0.8).
LineSegment::LineSegment(Vec3 from, Vec3 to) : a(from), b(to), Length(engine::Length(to - from)) {
  const Vec2 way{to.x - from.x, to.y - from.y};
  const float flat = engine::Length(way);
  Normalized = flat > 0 ? way / flat : Vec2{0, 0};
}

Vec3 LineSegment::GetPoint(float distFromA) const {
  const float t = Length > 0 ? Clamp01(distFromA / Length) : 0;
  return a + (b - a) * t;
}

SegmentedLine::SegmentedLine(const engine::Spline& fromSpline, int subdivisionCount) {
  std::vector<LineSegment> pieces;
  Vec3 from = fromSpline.PointAt(0);
  for (int i = 0; i < subdivisionCount; ++i) {
    const Vec3 to = fromSpline.PointAt(static_cast<float>(i + 1) / static_cast<float>(subdivisionCount));
    pieces.emplace_back(from, to);
    from = to;
  }
  *this = SegmentedLine(std::move(pieces));
}

SegmentedLine::SegmentedLine(std::vector<LineSegment> pieces) {
  for (const LineSegment& piece : pieces) TotalLength += piece.Length;
  Segments = std::make_shared<const std::vector<LineSegment>>(std::move(pieces));
}

PositionOnSegmentedLine::PositionOnSegmentedLine(const SegmentedLine& line, float initialDistanceFromStart)
    : segments(line.Segments), totalLength(line.TotalLength) {
  Move(initialDistanceFromStart);
}

// With segments of 2 and 3, Move(4) from the start ends 2 into the second; another Move(4) returns
// 3, the part past the end. The line needs at least one segment.
float PositionOnSegmentedLine::Move(float delta) {
  distanceFromStart = Clamp(distanceFromStart + delta, 0.f, totalLength);
  distanceFromSegmentStart += delta;
  while (distanceFromSegmentStart < 0) {
    if (segmentIndex == 0) return distanceFromSegmentStart;
    --segmentIndex;
    distanceFromSegmentStart += GetCurrentSegment().Length;
  }
  while (distanceFromSegmentStart > GetCurrentSegment().Length) {
    const float rest = distanceFromSegmentStart - GetCurrentSegment().Length;
    if (segmentIndex == static_cast<int>(segments->size()) - 1) return rest;
    distanceFromSegmentStart = rest;
    ++segmentIndex;
  }
  return 0;
}

}  // namespace Kelo::Misc
