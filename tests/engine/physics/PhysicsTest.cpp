/*
 * Checks collider placement, ray and box casts and a motor-driven wheel against answers that can
 * be worked out by hand. The helpers put a collider on a node, and the tests query it with no
 * frame stepped in between, so a query must see the node as it stands at that moment. Only the
 * wheel needs time to pass.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/WheelJoint.h"
#include "tests/support/Support.h"

namespace {

constexpr Vec2 kDownwards{0, -1};

Ref<BoxCollider> MakeShelf(Vec2 center, Vec2 size, int layer = 0) {
  const auto shelf = Make<BoxCollider>();
  shelf->Size = size;
  shelf->node()->SetPosition(WithZ(center));
  shelf->node()->SetLayer(layer);
  return shelf;
}

/// 6 wide and 4 high, with a notch down to y = 1 between x = 2 and 4.
Ref<PolygonCollider> MakeTub() {
  const auto tub = Make<PolygonCollider>();
  tub->Points = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
  return tub;
}

TEST(Physics, CollidersFollowTheirNodesAtOnce) {
  const auto shelf = MakeShelf({10, 0}, {2, 1});
  shelf->Offset = {1, 0};
  shelf->node()->SetLocalScale({-2, 1, 1});
  // The node's scale applies to the offset too: the centre is 10 + 1 * -2 = 8, and the mirrored
  // width of 4 spans 6 to 10.
  EXPECT_EQ(shelf->WorldBounds(), Bounds::FromMinMax({6, -0.5f, 0}, {10, 0.5f, 0}));
  EXPECT_TRUE(shelf->Contains({7, 0.5f}));
  shelf->node()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(shelf->Contains({7, 0}));
  // The quarter turn swings the offset to (0, -2), so the box covers y = -4 to 0.
  EXPECT_TRUE(shelf->Contains({10, -3}));
  shelf->SetEnabled(false);
  EXPECT_FALSE(shelf->Contains({10, -3}));
  EXPECT_FALSE(Physics::CastRay({10, 5}, kDownwards));
}

TEST(Physics, RaysHitNearestFirstWithinTheirMaskAndReach) {
  const auto low = MakeShelf({0, 0}, {2, 2}, 14), high = MakeShelf({0, 5}, {2, 2}, 15);
  const auto ignored = MakeShelf({0, 8}, {2, 2}, Physics::kIgnoredLayer);
  const auto hits = Physics::CastRayAll({0, 10}, {0, -5});
  ASSERT_EQ(hits.Count(), 2);
  EXPECT_EQ(hits[0].collider, high);
  EXPECT_EQ(hits[0].normal, Vec2(0, 1));
  EXPECT_EQ(hits[1].point, Vec2(0, 1));
  // Distances are in world units whatever the direction's length: 10 - 1 = 9.
  EXPECT_EQ(hits[1].distance, 9);
  EXPECT_EQ(Physics::CastRay({0, 10}, kDownwards, kInfinity, 1 << 14).collider, low);
  // The top of `high` is 4 away, just out of reach; the nearer ignored shelf is found only when
  // asked for itself.
  EXPECT_FALSE(Physics::CastRay({0, 10}, kDownwards, 3.9f));
  EXPECT_TRUE(Physics::CastRayAt(ignored, {0, 10}, kDownwards));

  const CastHit inside = Physics::CastRay({0.5f, 5}, kDownwards);
  EXPECT_EQ(inside.distance, 0);
  EXPECT_EQ(inside.point, Vec2(0.5f, 5));
}

TEST(Physics, BoxesLandOnAndInConcaveShapes) {
  const auto tub = MakeTub();
  EXPECT_FALSE(tub->Contains({3, 2}));
  struct Case {
    const char* name;
    Vec2 center, size;
    float angle, distance;
    Vec2 point;
  };
  // The box's lower edge sets the distance: 9.5 - 1 = 8.5 in the notch. Where only x = 0 to 1
  // touches the rim, the point is the middle, 0.5.
  const Case cases[] = {
      {"fits the notch", {3, 10}, {1, 1}, 0, 8.5f, {3, 1}},
      {"overhangs the rim", {0, 10}, {2, 1}, 0, 5.5f, {0.5f, 4}},
      {"fits when turned", {3, 10}, {3, 1}, 90, 7.5f, {3, 1}},
      {"starts across an edge", {1, 4.2f}, {1, 1}, 0, 0, {1, 4}},
      {"starts inside", {1, 2}, {0.5f, 0.5f}, 0, 0, {1, 2}},
  };
  for (const Case& each : cases) {
    const auto hits = Physics::CastBoxAll(each.center, each.size, each.angle, kDownwards);
    ASSERT_EQ(hits.Count(), 1) << each.name;
    EXPECT_NEAR(hits[0].distance, each.distance, 1e-4) << each.name;
    EXPECT_LT(Distance(hits[0].point, each.point), 1e-4) << each.name;
  }
  // Unturned, the box rests on both rims; a point midway between them would hang in the notch, off
  // the collider.
  EXPECT_TRUE(tub->Contains(Physics::CastBoxAll({3, 10}, {3, 1}, 0, kDownwards).First().point)) << "bridges the notch";
  EXPECT_TRUE(Physics::CastBoxAll({3, -2}, {1, 1}, 0, kDownwards).Empty());
}

TEST(Physics, AWheelTurnsAtItsMotorsSpeed) {
  const auto wheel = Make<WheelJoint>();
  wheel->MotorSpeed = 90;
  Frame::StepSeconds(1);
  // A positive speed turns clockwise, and -90 degrees reads as 270.
  EXPECT_NEAR(wheel->node()->EulerAngles().z, 270, 0.1);
}

}  // namespace
