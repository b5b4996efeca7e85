#pragma once

#include "engine/Engine.h"

namespace engine {
class Spline;
}

/// Straight pieces that a curve is sampled into, and positions along them.
namespace Kelo::Misc {

/// A straight piece from `a` to `b`.
struct LineSegment {
  Vec3 a, b;
  float Length = 0;
  Vec2 Normalized;  ///< The x and y of the way from `a` to `b`.

  LineSegment() = default;
  LineSegment(Vec3 from, Vec3 to);
  /// Beyond either end, that end.
  Vec3 GetPoint(float distFromA) const;
  void DebugDraw(Color) const {}
};

/// A polyline: each segment ends where the next begins.
struct SegmentedLine {
  std::shared_ptr<const std::vector<LineSegment>> Segments = std::make_shared<std::vector<LineSegment>>();
  float TotalLength = 0;

  SegmentedLine() = default;
  /// Samples the spline in its own coordinates.
  SegmentedLine(const engine::Spline& fromSpline, int subdivisionCount);
  explicit SegmentedLine(std::vector<LineSegment> segments);
};

/// A place along a polyline, kept between its two ends.
struct PositionOnSegmentedLine {
  std::shared_ptr<const std::vector<LineSegment>> segments;
  float totalLength = 0;
  float distanceFromStart = 0;
  int segmentIndex = 0;
  float distanceFromSegmentStart = 0;  ///< Beyond the segment only at the first or last, after running off an end.

  PositionOnSegmentedLine() = default;
  explicit PositionOnSegmentedLine(const SegmentedLine& line, float initialDistanceFromStart = 0);

  /// Returns what did not fit on the line: negative off its start, positive off its end.
  float Move(float delta);
  const LineSegment& GetCurrentSegment() const { return (*segments)[segmentIndex]; }
  Vec3 ToVector3() const { return GetCurrentSegment().GetPoint(distanceFromSegmentStart); }
  float GetProgress() const { return distanceFromStart / totalLength; }
  float GetDistanceFromStart() const { return distanceFromStart; }
  float GetDistanceToEnd() const { return totalLength - distanceFromStart; }
};

}  // namespace Kelo::Misc
