/*
 * Splits a polygon into trapezoids by a sweep along its edges. Do first turns the outline
 * counter-clockwise and makes its heights distinct, then SliceHoriz finds the chord through each
 * vertex. Chords are stored by the edge they start on, running leftwards as the top of the quad
 * below and rightwards as the bottom of the quad above. The last pass walks the rising edges and
 * joins neighbouring chords into quads.
 */
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"

#include <fmt/format.h>

#include <set>

namespace HQuads {

namespace {

// The first point at a height keeps it and later ones move up: heights 0 and 0 become 0 and
// 0.0001, so the quads can differ from the outline by such steps.
constexpr float kHeightNudge = 0.0001f;

/// No two vertices at one height, so that no edge is horizontal.
void MakeHeightsDistinct(List<Vec2>& points) {
  std::set<float> heights;
  for (Vec2& point : points) {
    while (heights.contains(point.y)) point.y += kHeightNudge;
    heights.insert(point.y);
  }
}

}  // namespace

std::string SplitPolyPathIntoHQuads::CutPoint::ToString() const { return fmt::format("(i={}, t={})", i, t); }

bool SplitPolyPathIntoHQuads::IsPathClockwise(const List<Vec2>& p) {
  float sum = 0;
  for (int k = 0; k < p.Count(); ++k) {
    const Vec2 previous = p[(k + p.Count() - 1) % p.Count()];
    // Sums twice the signed area. The square (0,0), (0,1), (1,1), (1,0) gives 2, which is
    // clockwise with y pointing up.
    sum += (p[k].x - previous.x) * (previous.y + p[k].y);
  }
  return sum > 0;
}

std::optional<float> SplitPolyPathIntoHQuads::HorizIntersec(Vec2 a, Vec2 b, float y) {
  if (a.y > b.y) {
    // Solved on the upward edge and turned back: from height 4 to 0, height 1 is at 0.25 upwards
    // and so at 0.75.
    const std::optional<float> t = HorizIntersec(b, a, y);
    return t ? std::optional(1 - *t) : std::nullopt;
  }
  if (a.y <= y && y <= b.y) return InverseLerp(a.y, b.y, y);
  return std::nullopt;
}

SplitPolyPathIntoHQuads::Cut SplitPolyPathIntoHQuads::SliceHoriz(const List<Vec2>& p, int m) {
  const int n = p.Count();
  const float y = p[m].y, vx = p[m].x;
  List<CutPoint> points;
  for (int step = 0; step < n; ++step) {
    const int e = (step + n - 1) % n, next = (e + 1) % n;
    if (const std::optional<float> t = HorizIntersec(p[e], p[next], y)) {
      points.Add({e, *t, Lerp(p[e], p[next], *t)});
    }
  }
  std::stable_sort(points.begin(), points.end(), &CutPoint::CompareTo_AscendingX);

  const CutPoint vertex{m, 0, p[m]};
  Cut cut{.left = vertex, .right = vertex, .mid = m};
  int leftCount = 0, rightCount = 0;
  for (const CutPoint& point : points) {
    if (point.pos.x < vx) {
      ++leftCount;
      // The points come in ascending x, so the last one left of the vertex is the nearest; on the
      // right it is the first.
      cut.left = point;
    } else if (point.pos.x > vx && ++rightCount == 1) {
      cut.right = point;
    }
  }
  // An odd number of crossings on one side means that the interior begins right beside the vertex
  // there. Distinct heights keep other vertices off this line, where they would be counted on two
  // edges.
  cut.hasLeft = leftCount % 2 == 1;
  cut.hasRight = rightCount % 2 == 1;
  if (!cut.hasLeft) cut.left = vertex;
  if (!cut.hasRight) cut.right = vertex;
  return cut;
}

List<HQuad> SplitPolyPathIntoHQuads::Do(const List<Vec2>& points) {
  List<Vec2> p = points;
  if (IsPathClockwise(p)) p.Reverse();
  MakeHeightsDistinct(p);
  const int n = p.Count();
  const auto next = [n](int i) { return (i + 1) % n; };
  const auto prev = [n](int i) { return (i + n - 1) % n; };

  // Every chord is kept with the edge where it starts; each vertex's list also holds one starting at the vertex.
  List<List<CutEdge>> edges(n);
  int made = 0;
  const auto add = [&](const CutPoint& start, const CutPoint& end) { edges[start.i].Add({start, end, made++}); };
  for (int m = 0; m < n; ++m) {
    const Cut cut = SliceHoriz(p, m);
    const CutPoint vertex{m, 0, p[m]};
    const bool localMax = p[m].y > p[next(m)].y && p[m].y > p[prev(m)].y;
    // The interior lies on both sides and below a downward tip, so the quads above get two
    // separate chords and the one below a single long one. The next branch is the reverse, for an
    // upward tip.
    if (cut.hasLeft && cut.hasRight && !localMax) {
      add(cut.left, vertex);
      add(vertex, cut.right);
      add(cut.right, cut.left);
    } else if (cut.hasLeft && cut.hasRight) {
      add(cut.right, vertex);
      add(vertex, cut.left);
      add(cut.left, cut.right);
    } else if (cut.hasLeft || cut.hasRight) {
      add(cut.left, cut.right);
      add(cut.right, cut.left);
    } else {
      // At an outer tip the chord has no width and becomes the point of a triangle.
      add(vertex, vertex);
    }
  }
  for (List<CutEdge>& list : edges) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CutEdge& a, const CutEdge& b) { return a.start.t < b.start.t; });
  }

  // Each quad lies left of a rising edge, between two chords that start on it.
  List<HQuad> quads;
  for (int i = 0; i < n; ++i) {
    const int j = next(i);
    const List<CutEdge>& rising = edges[i];
    // Counter-clockwise, the interior is left of a rising edge. Falling edges are skipped, as they
    // serve as the left sides of these quads.
    if (p[j].y - p[i].y <= 0 || rising.Empty()) continue;
    float right = rising.First().start.pos.x;
    for (int k = 1; k <= rising.Count(); ++k) {
      // Above the edge's last chord, the quad is closed by the chord that starts at the next
      // vertex.
      const CutEdge& top = k < rising.Count() ? rising[k] : edges[j].First();
      Vec2 bottomLeft = p[next(top.end.i)];
      for (const CutEdge& below : edges[top.end.i]) {
        // The left side runs down a falling edge, where a larger t is lower. The test is strict
        // because the chord going back from this same point has the same t. Without a lower chord,
        // the corner is the edge's end vertex.
        if (below.start.t > top.end.t) {
          bottomLeft = below.start.pos;
          break;
        }
      }
      // The triangle (0,0), (4,1), (0,3) gives two quads: one from the point (0,0) up to the chord
      // from 0 to 4 at height 1, and one from that chord up to the point (0,3).
      quads.Add({HLineSegment(top.end.pos.x, top.end.pos.y, top.start.pos.x - top.end.pos.x),
                 HLineSegment(bottomLeft.x, bottomLeft.y, right - bottomLeft.x)});
      right = top.start.pos.x;
    }
  }
  return quads;
}

}  // namespace HQuads
