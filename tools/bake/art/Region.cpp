/*
 * Builds, combines and exports areas as polygons on an integer grid, by means of the Clipper
 * library. The constructor snaps transformed points to the grid and unites them by the given fill
 * rule, after which the operators can combine regions by the non-zero rule. They work through
 * Combined, which also measures the bounds that MayOverlap compares to skip needless work.
 * ToContours leaves the grid for world units and ranks the points by how much detail they add.
 */
#include "tools/bake/art/Region.h"

#include <algorithm>
#include <limits>

#include "tools/bake/art/ArtBaker.h"

namespace art {
namespace {

// The paths and the bounds of a region are in these steps, not in pixels: an x of 1.5 pixels is
// stored as 1500.
constexpr double kGridStepsPerPixel = 1000;
// With 1000 steps to a pixel, this keeps coordinates within 1e9 steps.
constexpr double kFarthestPixel = 1e6;
constexpr float kAlwaysKept = std::numeric_limits<float>::max();

// The nearest point is clamped to the edge's ends. Where both ends coincide, as when a contour has
// a single kept point, this is the distance to that point.
float DistanceToEdge(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 edge = to - from;
  const float squaredLength = glm::dot(edge, edge);
  const float along = squaredLength > 0 ? std::clamp(glm::dot(point - from, edge) / squaredLength, 0.0f, 1.0f) : 0;
  return glm::distance(point, from + edge * along);
}

/// Ranks the points between two kept ones by Douglas and Peucker's method. Indices wrap round.
void RankBetween(svg::Contour& contour, size_t first, size_t last, float ceiling) {
  if (last - first < 2) return;
  const auto at = [&](size_t i) { return contour[i % contour.size()].position; };
  size_t farthest = first + 1;
  float distance = 0;
  for (size_t i = first + 1; i < last; ++i) {
    const float own = DistanceToEdge(at(i), at(first), at(last));
    if (own > distance) std::tie(farthest, distance) = std::pair(i, own);
  }
  // The ceiling keeps ranks from rising further down, so a point doesn't outlast the split it
  // depends on: distances of 2 and then 3 are ranked 2 and 2.
  const float detail = contour[farthest % contour.size()].detail = std::min(distance, ceiling);
  RankBetween(contour, first, farthest, detail);
  RankBetween(contour, farthest, last, detail);
}

/// Whether a straight edge ends here. Dropping such a point would tilt the whole edge.
bool EndsStraightEdge(const svg::Contour& contour, size_t i) {
  // With neighbours 30 and 5 pixels away, 30 > max(8, 15) marks the point; with 30 and 12, 30 >
  // max(8, 36) fails.
  constexpr float kShortestEdge = 8 / kPixelsPerUnit, kLengthRatio = 3;
  const float before = glm::distance(contour[i].position, contour[(i + contour.size() - 1) % contour.size()].position);
  const float after = glm::distance(contour[i].position, contour[(i + 1) % contour.size()].position);
  return std::max(before, after) > std::max(kShortestEdge, kLengthRatio * std::min(before, after));
}

void RankPoints(svg::Contour& contour) {
  // The extremes stay, so that the bounds are the same at every tolerance.
  for (int axis = 0; axis < 2; ++axis) {
    const auto [low, high] =
        std::ranges::minmax_element(contour, {}, [&](auto& point) { return point.position[axis]; });
    low->detail = high->detail = kAlwaysKept;
  }
  std::vector<size_t> kept;
  for (size_t i = 0; i < contour.size(); ++i) {
    if (EndsStraightEdge(contour, i)) contour[i].detail = kAlwaysKept;
    if (contour[i].detail == kAlwaysKept) kept.push_back(i);
  }
  // The first kept point comes again, one lap on, so that the stretch across the contour's start
  // is ranked too. The extremes ensure that there is a first one.
  kept.push_back(kept.front() + contour.size());
  for (size_t i = 1; i < kept.size(); ++i) RankBetween(contour, kept[i - 1], kept[i], kAlwaysKept);
}

}  // namespace

Region::Region(const std::vector<Polyline>& polygons, const Matrix& toPixels, FillRule rule) {
  for (const Polyline& polygon : polygons) {
    ClipperLib::Path& path = paths.emplace_back();
    for (const auto& vertex : polygon.vertices) {
      const Vec pixel = Apply(toPixels, vertex.at);
      // Negated so that NaN, which fails every comparison, is refused as well.
      if (!(glm::length(pixel) < kFarthestPixel)) throw SvgFault("a point is too far away");
      path.emplace_back(std::llround(pixel.x * kGridStepsPerPixel), std::llround(pixel.y * kGridStepsPerPixel));
    }
  }
  *this =
      Combined(ClipperLib::ctUnion, {}, rule == FillRule::EvenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero);
}

Region Region::operator&(const Region& other) const {
  return MayOverlap(other) ? Combined(ClipperLib::ctIntersection, other, ClipperLib::pftNonZero) : Region();
}

Region Region::operator|(const Region& other) const {
  return Empty() ? other : Combined(ClipperLib::ctUnion, other, ClipperLib::pftNonZero);
}

Region Region::operator-(const Region& other) const {
  return MayOverlap(other) ? Combined(ClipperLib::ctDifference, other, ClipperLib::pftNonZero) : *this;
}

// Regions that merely touch share no area, hence the strict comparisons. An empty region's bounds
// are inside out, so it overlaps nothing.
bool Region::MayOverlap(const Region& other) const {
  return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

// Paths are added as closed, so an open polyline is filled as if its ends were joined.
Region Region::Combined(ClipperLib::ClipType operation, const Region& other, ClipperLib::PolyFillType fill) const {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  clipper.AddPaths(other.paths, ClipperLib::ptClip, true);
  Region result;
  clipper.Execute(operation, result.paths, fill, fill);
  for (const ClipperLib::Path& path : result.paths) {
    for (const ClipperLib::IntPoint& point : path) {
      result.low = glm::min(result.low, Vec(point.X, point.Y));
      result.high = glm::max(result.high, Vec(point.X, point.Y));
    }
  }
  return result;
}

std::vector<svg::Contour> Region::ToContours(bool exact) const {
  std::vector<svg::Contour> contours;
  for (const ClipperLib::Path& path : paths) {
    if (path.size() < 3) continue;
    svg::Contour& contour = contours.emplace_back();
    for (const ClipperLib::IntPoint& point : path) {
      const glm::vec2 position(Vec(point.X, point.Y) / (kGridStepsPerPixel * kPixelsPerUnit));
      contour.push_back({position, exact ? kAlwaysKept : 0});
    }
    if (!exact) RankPoints(contour);
  }
  return contours;
}

}  // namespace art
