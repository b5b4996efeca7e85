/*
 * Tests the geometry under furniture fitting, built on quads whose top and bottom edges are level
 * and whose sides may slant. It starts with a single quad, goes on to cutting quads with
 * rectangles and to a surface that gathers holes, then to moving a segment to the nearest place
 * inside, and ends with splitting polygon outlines into quads. Small helpers build quads and
 * compare them within a tolerance. Where the exact parts matter less, the tests check that areas
 * add up and that the parts stay inside the shape.
 */
#include <algorithm>

#include "homedesigner/geometry/FitHSegInsideHQuads.h"
#include "homedesigner/geometry/HQuadRectBooleanOperations.h"
#include "homedesigner/geometry/HQuadSurfaceWithRectSubtraction.h"
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"

namespace HQuads {

// GoogleTest finds these printers by the namespace of their argument, so they must live in HQuads;
// without them a failed match would show raw bytes.
void PrintTo(const HLineSegment& s, std::ostream* os) { *os << "(" << s.x << ", " << s.y << ", w " << s.width << ")"; }
void PrintTo(const HQuad& q, std::ostream* os) {
  *os << "{top ";
  PrintTo(q.top, os);
  *os << ", bottom ";
  PrintTo(q.bottom, os);
  *os << "}";
}

}  // namespace HQuads

namespace {

using namespace HQuads;

// Takes the top edge first, then the bottom one, each as left end, height and width. A width of 0
// makes that edge a point, which is how triangles are written.
HQuad Quad(float topX, float topY, float topW, float bottomX, float bottomY, float bottomW) {
  return {HLineSegment(topX, topY, topW), HLineSegment(bottomX, bottomY, bottomW)};
}

HQuad Box(float x, float y, float w, float h) { return Quad(x, y + h, w, x, y, w); }

// Mean width times height: a top of 6 and a bottom of 10 at height 10 give 80. Parts of height 0
// add nothing.
float Area(const HQuad& q) { return (q.top.width + q.bottom.width) / 2 * (q.top.y - q.bottom.y); }

// Overlapping quads count twice, so a sum equal to the whole speaks for a tiling only together
// with a check that the parts lie inside it.
float Area(const List<HQuad>& quads) {
  float sum = 0;
  for (const HQuad& q : quads) sum += Area(q);
  return sum;
}

// The tolerance of 0.001 is wider than the 0.0001 by which the splitter nudges vertices, so
// expected quads do not hang on the exact nudge.
bool Near(const HQuad& a, const HQuad& b) {
  const auto near = [](const HLineSegment& s, const HLineSegment& t) {
    return std::abs(s.x - t.x) < 1e-3f && std::abs(s.y - t.y) < 1e-3f && std::abs(s.width - t.width) < 1e-3f;
  };
  return near(a.top, b.top) && near(a.bottom, b.bottom);
}

// Order matters: part i is compared with expected part i. The counts are compared first, which
// keeps both indices in range.
MATCHER_P(QuadsAre, expected, "") {
  if (arg.Count() != static_cast<int>(expected.size())) return false;
  for (int i = 0; i < arg.Count(); ++i) {
    if (!Near(arg[i], expected[i])) return false;
  }
  return true;
}

/// Every corner of every part lies inside `whole`, give or take rounding.
bool AllInside(const List<HQuad>& parts, const HQuad& whole) {
  // Finds where the slanted sides run at height y. For a bottom from x 0 to 2 at y 0 and a top
  // from 5 to 7 at y 10, y 5 gives t 0.5 and allows x 2.5 to 4.5.
  const auto inside = [&](float x, float y) {
    const float t = InverseLerp(whole.bottom.y, whole.top.y, y);
    const float left = Lerp(whole.bottom.x, whole.top.x, t), right = Lerp(whole.bottom.Right(), whole.top.Right(), t);
    return y >= whole.bottom.y - 1e-3f && y <= whole.top.y + 1e-3f && x >= left - 1e-3f && x <= right + 1e-3f;
  };
  // Checking corners is enough, since a quad with level edges and straight sides is convex. An
  // empty list passes, so callers check the area as well.
  return std::ranges::all_of(parts, [&](const HQuad& q) {
    return inside(q.top.x, q.top.y) && inside(q.top.Right(), q.top.y) && inside(q.bottom.x, q.bottom.y) &&
           inside(q.bottom.Right(), q.bottom.y);
  });
}

TEST(HQuad, TheHigherEdgeIsAlwaysTheTop) {
  const HQuad q(HLineSegment(0, 0, 4), HLineSegment(1, 5, 2));
  EXPECT_EQ(q.top, HLineSegment(1, 5, 2));
  EXPECT_EQ(q.bottom, HLineSegment(0, 0, 4));
}

TEST(HQuad, ContainsASegmentBetweenItsSlantedSides) {
  const HQuad trapezoid = Quad(2, 10, 6, 0, 0, 10);  // Sides from x 0 to 2 and from 10 to 8 going up.
  struct Case {
    HLineSegment segment;
    bool contained;
  };
  // At y 5 the sides stand at x 1 and 9, so a segment of width 8 from x 1 just fits, while
  // starting at 0.9 or ending at 9.1 falls outside. The outline itself counts as inside, and so
  // does a segment of width 0.
  for (const Case& c :
       {Case{{0, 0, 10}, true}, Case{{1, 5, 8}, true}, Case{{0.9f, 5, 1}, false}, Case{{1, 5, 8.1f}, false},
        Case{{2, 10, 6}, true}, Case{{3, 10.1f, 1}, false}, Case{{3, -0.1f, 1}, false}, Case{{5, 7, 0}, true}}) {
    EXPECT_EQ(trapezoid.ContainsHLineSegment(c.segment), c.contained) << c.segment.x << ", " << c.segment.y;
  }
}

TEST(HQuad, MirrorsAndSplitsAndBounds) {
  const HQuad q = Quad(2, 10, 6, 0, 0, 10);
  // Mirroring turns the right end into the left one: the top from x 2 to 8 becomes -8 to -2, so
  // its start is -8 and its width is unchanged.
  EXPECT_EQ(q.MirrorX(), Quad(-8, 10, 6, -10, 0, 10));
  HQuad upper, lower;
  // Both halves share the edge at the cut, here x 1 to 9. A height above the top or below the
  // bottom has no such edge and throws.
  q.SplitY(5, upper, lower);
  EXPECT_EQ(upper, Quad(2, 10, 6, 1, 5, 8));
  EXPECT_EQ(lower, Quad(1, 5, 8, 0, 0, 10));
  EXPECT_THROW(q.SplitY(10.5f, upper, lower), std::exception);
  EXPECT_THROW(q.SplitY(-0.5f, upper, lower), std::exception);
  EXPECT_EQ(Quad(3, 4, 1, -1, 2, 2).GetBoundingBox(), (Rect{-1, 2, 5, 2}));
}

TEST(HQuadRectBooleanOperations, SubtractLeavesThePartsAroundTheHoleInOrder) {
  struct Case {
    const char* what;
    HQuad quad;
    Rect hole;
    std::vector<HQuad> parts;
  };
  const HQuad square = Box(0, 0, 10, 10);
  // Parts come as above, below, left and right of the hole. Where the hole's side crosses a
  // slanted side, the remainder is split at the crossing: in the first trapezoid the right side
  // passes x 6 at y 5, so below that the quad stays whole and above it is cut straight at x 6. The
  // uncut piece comes first in both trapezoids.
  for (const Case& c : {
           Case{"in the middle: above, below, left, right",
                square,
                {4, 4, 2, 2},
                {Box(0, 6, 10, 4), Box(0, 0, 10, 4), Box(0, 4, 4, 2), Box(6, 4, 4, 2)}},
           Case{"touching along an edge", square, {10, 0, 3, 10}, {square}},
           Case{"apart", square, {20, 20, 1, 1}, {square}},
           Case{"with the quad's top: a part of height 0 first",
                square,
                {4, 6, 2, 4},
                {Box(0, 10, 10, 0), Box(0, 0, 10, 6), Box(0, 6, 4, 4), Box(6, 6, 4, 4)}},
           Case{"across a trapezoid whose right side leans out going up",
                Quad(0, 10, 8, 0, 0, 4),
                {6, -1, 10, 20},
                {Quad(0, 5, 6, 0, 0, 4), Quad(0, 10, 6, 0, 5, 6)}},
           Case{"across a trapezoid whose right side leans in going up",
                Quad(0, 10, 4, 0, 0, 8),
                {6, -1, 10, 20},
                {Quad(0, 10, 4, 0, 5, 6), Quad(0, 5, 6, 0, 0, 6)}},
       }) {
    List<HQuad> parts;
    HQuadRectBooleanOperations::Subtract(c.hole, c.quad, parts);
    EXPECT_THAT(parts, QuadsAre(c.parts)) << c.what;
  }
}

// A cut that crosses both slanted sides of a steep parallelogram keeps only what lies inside it.
TEST(HQuadRectBooleanOperations, ACutAcrossBothSlantedSidesStaysInsideTheQuad) {
  struct Case {
    HQuad quad;
    float cutX;
    float areaLeft;
  };
  // For the first quad and a cut at x 3, the right side reaches the cut at y 2 and the left side
  // at y 6. Left of it lie a full piece of area 2 * 2 and a triangle of width 2 and height 4, so 8
  // of 20 remain.
  for (const Case& c : {Case{Quad(5, 10, 2, 0, 0, 2), 3, 8}, Case{Quad(0, 10, 2, 5, 0, 2), 3, 8},
                        Case{Quad(5, 10, 2, 0, 0, 2), 2.5f, 6}, Case{Quad(5, 10, 2, 0, 0, 2), 6, 19},
                        Case{Quad(5, 10, 2, 0, 0, 2), 1, 1}}) {
    const float whole = Area(c.quad);
    List<HQuad> left, right;
    // The mask starts at x -100 and is 100 + cutX wide, so its right edge falls on the cut; it is
    // far taller than the quad, leaving that edge as the only one that cuts.
    HQuadRectBooleanOperations::Intersect({-100, -100, 100 + c.cutX, 200}, c.quad, left);
    HQuadRectBooleanOperations::Subtract({c.cutX, -100, 100, 200}, c.quad, right);
    EXPECT_TRUE(AllInside(left, c.quad)) << "left of " << c.cutX;
    EXPECT_NEAR(Area(left), c.areaLeft, 1e-3f) << c.cutX;
    List<HQuad> beyond;
    HQuadRectBooleanOperations::Intersect({c.cutX, -100, 100, 200}, c.quad, beyond);
    EXPECT_TRUE(AllInside(beyond, c.quad)) << "right of " << c.cutX;
    // The pieces on both sides of the cut must add up to the whole, which fails if a piece is lost
    // or counted on both sides.
    EXPECT_NEAR(Area(left) + Area(beyond), whole, 1e-3f) << c.cutX;
  }
  List<HQuad> left;
  HQuadRectBooleanOperations::Intersect({-100, -100, 103, 200}, Quad(5, 10, 2, 0, 0, 2), left);
  // The same cut at x 3 spelled out: the full lower piece up to y 2, then the triangle whose top
  // edge has shrunk to a point at (3, 6).
  EXPECT_THAT(left, QuadsAre(std::vector{Quad(1, 2, 2, 0, 0, 2), Quad(3, 6, 0, 1, 2, 2)}));
}

TEST(HQuadRectBooleanOperations, IntersectKeepsWhatLiesInsideTheMask) {
  struct Case {
    HQuad quad;
    Rect mask;
    std::vector<HQuad> parts;
  };
  // A mask that only touches the quad's edge gives no part. In the trapezoid case the mask ends at
  // x 2: the left side is at 1 when y is 5 and reaches 2 at y 10, so the part narrows from width 1
  // to 0.
  for (const Case& c :
       {Case{Box(0, 0, 10, 10), {2, 3, 4, 5}, {Box(2, 3, 4, 5)}},
        Case{Box(0, 0, 10, 10), {-5, -5, 30, 30}, {Box(0, 0, 10, 10)}}, Case{Box(0, 0, 10, 10), {10, 0, 5, 5}, {}},
        Case{Quad(2, 10, 6, 0, 0, 10), {-1, 5, 3, 10}, {Quad(2, 10, 0, 1, 5, 1)}}}) {
    List<HQuad> parts;
    HQuadRectBooleanOperations::Intersect(c.mask, c.quad, parts);
    EXPECT_THAT(parts, QuadsAre(c.parts)) << c.mask.x << ", " << c.mask.y;
  }
}

TEST(HQuadSurfaceWithRectSubtraction, HolesAddUpUntilTheSurfaceIsReset) {
  HQuadSurfaceWithRectSubtraction surface({Box(0, 0, 10, 4), Box(2, 4, 6, 2)});
  EXPECT_EQ(surface.BoundingBox, (Rect{0, 0, 10, 6}));
  // A hole that misses the surface must leave the quads exactly as they were, not split into equal
  // pieces.
  surface.PunchHole({20, 0, 2, 2});
  EXPECT_EQ(surface.Current, surface.Original);
  surface.PunchHole({3, 1, 2, 2});
  surface.PunchHole({6, 3, 1, 2});
  // The first hole takes 4 from the lower box. The second runs from y 3 to 5 across the seam at y
  // 4 and takes 1 from each box. Both are gone from the same Current, so 46 of 52 is left.
  EXPECT_NEAR(Area(surface.Current), 40 + 12 - 4 - 2, 1e-4f);
  surface.Reset();
  EXPECT_EQ(surface.Current, surface.Original);
}

TEST(FitHSegInsideHQuads, FitMovesASegmentToTheNearestPlaceItFits) {
  struct Case {
    const char* what;
    HQuad quad;
    HLineSegment segment, fitted;
  };
  const HQuad trapezoid = Quad(2, 10, 6, 0, 0, 10);
  // A result of width 0 means that nothing fits, though a segment that had width 0 to begin with
  // also keeps it. Over the triangle the width at height y is 10 - y, so a segment of 4 can rise
  // no higher than y 6, where the left side stands at x 3.
  for (const Case& c : {
           Case{"already inside", trapezoid, {1, 5, 4}, {1, 5, 4}},
           Case{"wider than both edges", trapezoid, {0, 5, 11}, {0, 0, 0}},
           Case{"above: onto the top edge", trapezoid, {3, 15, 4}, {3, 10, 4}},
           Case{"below, to the right: onto the bottom's end", trapezoid, {9, -3, 4}, {6, 0, 4}},
           Case{"of width 0 beside it: onto the side", Box(0, 0, 10, 10), {-4, 5, 0}, {0, 5, 0}},
           Case{
               "over a triangle too narrow at the top: onto its apex", Quad(5, 10, 0, 0, 0, 10), {3, 20, 4}, {3, 6, 4}},
       }) {
    const HLineSegment fitted = FitHSegInsideHQuads::Fit(c.quad, c.segment);
    EXPECT_NEAR(fitted.x, c.fitted.x, 1e-4f) << c.what;
    EXPECT_NEAR(fitted.y, c.fitted.y, 1e-4f) << c.what;
    EXPECT_EQ(fitted.width, c.fitted.width) << c.what;
    if (c.fitted.width > 0) EXPECT_TRUE(c.quad.ContainsHLineSegment(fitted) || c.segment.width == 0) << c.what;
  }
}

TEST(FitHSegInsideHQuads, FitClosestWeighsVerticalMovesAndSkipsWhatIsTooNarrow) {
  // The quad listed first could hold the segment but lies 19 away, so stopping at the first fit
  // would give the wrong answer. The widest is 7, which is why a width of 8 finds no place.
  const List<HQuad> quads{Box(-20, -1, 2, 2), Box(3, -1, 7, 2), Box(-1, 2.5f, 6, 1.5f)};
  const std::optional<HLineSegment> sideways = FitHSegInsideHQuads::FitClosest(quads, {0, 0, 1}, 1.5f);
  ASSERT_TRUE(sideways);
  EXPECT_EQ(*sideways, HLineSegment(3, 0, 1));  // 3 across counts less than 2.5 up weighed by 1.5.
  const std::optional<HLineSegment> upwards = FitHSegInsideHQuads::FitClosest(quads, {0, 0, 1}, 1);
  ASSERT_TRUE(upwards);
  EXPECT_EQ(*upwards, HLineSegment(0, 2.5f, 1));
  EXPECT_FALSE(FitHSegInsideHQuads::FitClosest(quads, {0, 0, 8}, 1.5f));
  EXPECT_FALSE(FitHSegInsideHQuads::FitClosest({}, {0, 0, 1}, 1.5f));
}

// Shoelace sum over the edges, with the remainder closing the last vertex to the first. Its sign
// follows the direction of travel and is dropped. For (0, 0), (8, 1), (3, 6) only the middle edge
// counts: 8 * 6 - 3 * 1 = 45, half of which is 22.5.
float PolygonArea(const List<Vec2>& p) {
  float sum = 0;
  for (int i = 0; i < p.Count(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.Count()];
    sum += a.x * b.y - b.x * a.y;
  }
  return std::abs(sum) / 2;
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside. `j`
// trails `i` and starts at the last vertex, so the closing edge is included.
bool InsidePolygon(const List<Vec2>& p, Vec2 point) {
  bool inside = false;
  for (int i = 0, j = p.Count() - 1; i < p.Count(); j = i++) {
    // The ends must lie on different sides of the point's height. That skips level edges and keeps
    // the division below from having a zero divisor.
    if ((p[i].y > point.y) != (p[j].y > point.y) &&
        point.x < (p[j].x - p[i].x) * (point.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

List<Vec2> Reversed(List<Vec2> p) {
  p.Reverse();
  return p;
}

// The same outline started at vertex `by`, wrapping round the end: a, b, c by 2 gives c, a, b.
List<Vec2> Rotated(const List<Vec2>& p, int by) {
  List<Vec2> rotated;
  for (int i = 0; i < p.Count(); ++i) rotated.Add(p[(i + by) % p.Count()]);
  return rotated;
}

TEST(SplitPolyPathIntoHQuads, ARectangleBecomesABodyBetweenTwoSlivers) {
  // No two vertices may share a height, so the later of each level pair is raised by 0.0001. The
  // sliver at the bottom opens from the point (0, 0) to the full width, and the one on top closes
  // to a point at x 0.
  EXPECT_THAT(SplitPolyPathIntoHQuads::Do({{0, 0}, {10, 0}, {10, 5}, {0, 5}}),
              QuadsAre(std::vector{Quad(0, 0.0001f, 10, 0, 0, 0), Quad(0, 5, 10, 0, 0.0001f, 10),
                                   Quad(0, 5.0001f, 0, 0, 5, 10)}));
  const List<Vec2> clockwise{{0, 0}, {0, 5}, {10, 5}, {10, 0}};
  const List<HQuad> quads = SplitPolyPathIntoHQuads::Do(clockwise);
  EXPECT_EQ(clockwise, (List<Vec2>{{0, 0}, {0, 5}, {10, 5}, {10, 0}}));
  // Going the other way round, the vertex that keeps height 0 is (10, 0), so the lower sliver
  // starts from that corner instead.
  EXPECT_TRUE(std::ranges::any_of(
      quads, [](const HQuad& q) { return q.bottom.width == 0 && q.bottom.x == 10 && q.bottom.y == 0; }));
  EXPECT_NEAR(Area(quads), 50, 1e-3f);
}

TEST(SplitPolyPathIntoHQuads, QuadsTileTheOutlineWhicheverWayRound) {
  struct Case {
    const char* what;
    List<Vec2> outline;
    int bodies;  ///< Quads taller than the nudges.
  };
  // The number of bodies follows from the heights: the triangle's 0, 1 and 6 make two bands. The
  // notched floor has one quad below y 3 and one on each side of the notch above it, three in all.
  for (const Case& c : {
           Case{"a triangle", {{0, 0}, {8, 1}, {3, 6}}, 2},
           Case{"a wall with a slanted roof", {{0, 0}, {10, 0.5f}, {10.5f, 4}, {5, 7}, {-0.5f, 4.5f}}, 4},
           Case{"a diamond", {{0, 3}, {4, 0.2f}, {8, 3.5f}, {4.3f, 7}}, 3},
           Case{"a floor with a notch from the top",
                {{0, 0}, {12, 0}, {12, 6}, {8, 6}, {8, 3}, {4, 3}, {4, 6}, {0, 6}},
                3},
           Case{"an L", {{0, 0}, {9, 0}, {9, 3}, {3, 3}, {3, 8}, {0, 8}}, 2},
       }) {
    const float area = PolygonArea(c.outline);
    for (const List<Vec2>& outline : {c.outline, Reversed(c.outline), Rotated(c.outline, 2)}) {
      const List<HQuad> quads = SplitPolyPathIntoHQuads::Do(outline);
      EXPECT_NEAR(Area(quads), area, 2e-3f) << c.what;
      int bodies = 0;
      for (const HQuad& q : quads) {
        // A negative width would mean crossed sides, and its negative area could hide an overlap
        // in the sum. The small allowance is for rounding.
        EXPECT_GE(q.top.width, -1e-4f) << c.what;
        EXPECT_GE(q.bottom.width, -1e-4f) << c.what;
        // Slivers from nudging are about 0.0001 high and come and go with the order of the
        // vertices, so only taller quads are counted and placed.
        if (q.top.y - q.bottom.y < 0.001f) continue;
        ++bodies;
        // The mean of the four corners' x at half height lies midway between the slanted sides, so
        // it falls inside the outline unless the quad covers ground outside it.
        const Vec2 middle{(q.top.x + q.top.Right() + q.bottom.x + q.bottom.Right()) / 4, (q.top.y + q.bottom.y) / 2};
        EXPECT_TRUE(InsidePolygon(c.outline, middle)) << c.what << " at " << middle.x << ", " << middle.y;
      }
      EXPECT_EQ(bodies, c.bodies) << c.what;
    }
  }
}

// With no two vertices at one height nothing is nudged, and the quads are the same whichever way round the outline
// goes and wherever it starts.
TEST(SplitPolyPathIntoHQuads, DistinctHeightsGiveTheSameQuadsWhicheverWayRound) {
  // The order of the quads may change with the starting vertex, while QuadsAre compares by
  // position. Sorting by bottom and then top gives each set one order.
  const auto sorted = [](List<HQuad> quads) {
    std::ranges::sort(quads, {}, [](const HQuad& q) { return std::tuple(q.bottom.y, q.bottom.x, q.top.y, q.top.x); });
    return quads;
  };
  for (const List<Vec2>& outline :
       {List<Vec2>{{0, 0}, {8, 1}, {3, 6}}, List<Vec2>{{0, 0}, {10, 0.5f}, {10.5f, 4}, {5, 7}, {-0.5f, 4.5f}},
        List<Vec2>{{0, 3}, {4, 0.2f}, {8, 3.5f}, {4.3f, 7}},
        List<Vec2>{{0, 0}, {6, 0.3f}, {7, 5}, {4, 2.5f}, {1, 6}}}) {
    const List<HQuad> quads = sorted(SplitPolyPathIntoHQuads::Do(outline));
    const std::vector<HQuad> expected(quads.begin(), quads.end());
    // An empty result would match itself for each start and prove nothing.
    ASSERT_FALSE(expected.empty());
    for (int start = 0; start < outline.Count(); ++start) {
      EXPECT_THAT(sorted(SplitPolyPathIntoHQuads::Do(Rotated(outline, start))), QuadsAre(expected)) << start;
      EXPECT_THAT(sorted(SplitPolyPathIntoHQuads::Do(Reversed(Rotated(outline, start)))), QuadsAre(expected))
          << "reversed, from " << start;
    }
  }
}

TEST(SplitPolyPathIntoHQuads, VerticesAtOneHeightAreNudgedApartInTurn) {
  const List<HQuad> quads = SplitPolyPathIntoHQuads::Do({{0, 0}, {4, 0}, {8, 0}, {8, 4}, {0, 4}});
  // Compares far more finely than the nudge of 0.0001, so heights 0, 0.0001 and 0.0002 can be told
  // apart, which Near could not do.
  const auto reaches = [&](float y) {
    return std::ranges::any_of(quads, [&](const HQuad& q) { return std::abs(q.top.y - y) < 1e-6f; });
  };
  EXPECT_TRUE(reaches(0.0001f));
  EXPECT_TRUE(reaches(0.0002f)) << "the third vertex at 0 is nudged twice";
  EXPECT_NEAR(Area(quads), 32, 1e-3f);
}

}  // namespace
