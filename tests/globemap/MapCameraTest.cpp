/*
 * Builds a hull from six points with MakeConvexPlaneHull, then probes its planes and corners with
 * points inside, beside and diagonally beyond a 10 by 10 square.
 */
#include "globemap/MapCamera.h"
#include "tests/support/Support.h"

namespace {

TEST(MapCameraTest, TheHullOfTheAppAreasFacesInwardsAndLeavesOutInnerPoints) {
  // (5, 5) and (7, 2) lie inside the square of the other four points, so they add neither a plane
  // nor a corner.
  const List<Vec3> points{{5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {7, 2, 0}};
  List<CornerPoint::Plane> planes;
  List<CornerPoint> corners;
  MapCamera::MakeConvexPlaneHull(points, planes, corners);

  ASSERT_EQ(planes.Count(), 4);
  ASSERT_EQ(corners.Count(), 4);
  EXPECT_EQ(corners[0].point, Vec3(0, 0, 0)) << "it starts at the lowest point";
  for (const CornerPoint::Plane& plane : planes) EXPECT_TRUE(plane.GetSide({5, 5, 0}));

  struct Case {
    Vec3 at;
    int planesBehind;
  };
  // (-1, 5) is outside the left edge alone, (-1, -1) is outside both the left and the bottom edge,
  // and (3, 3) is inside all four.
  for (const Case& c : {Case{{-1, 5, 0}, 1}, Case{{-1, -1, 0}, 2}, Case{{3, 3, 0}, 0}}) {
    int behind = 0;
    for (const CornerPoint::Plane& plane : planes) behind += plane.GetSide(c.at) ? 0 : 1;
    EXPECT_EQ(behind, c.planesBehind) << c.at.x << ", " << c.at.y;
  }
  EXPECT_TRUE(corners[0].ShouldUsePoint({-1, -1, 0})) << "beyond the corner";
  EXPECT_FALSE(corners[0].ShouldUsePoint({-1, 5, 0}));
  EXPECT_LT(MapCamera::PlaneDistance(corners[0].cornerPlane, {-1, -1, 0}), 0);
}

}  // namespace
