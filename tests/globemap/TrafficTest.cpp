/*
 * Puts cars on small hand-made road networks and checks how they choose waypoints, keep to their
 * side, change speed and stop. Waypoints are nodes in one district, joined both ways by Road(),
 * and Car() starts a follower at one of them. Roads have to be laid before the car is made,
 * because it picks its first target within the frame that Car() runs. From then on a test steps
 * frames and reads the car's start, target, speed or position.
 */
#include "globemap/GlobeMapFlyingObject.h"
#include "globemap/GlobeMapVehicleWaypointFollower.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/support/Support.h"

namespace {

using Waypoint = GlobeMapVehicleWaypoint;

/// Roads of the test's own in a district of their own, shown unless a test parks it.
class Traffic : public testing::Test {
 protected:
  Traffic() {
    Scenes::LoadNow("Roads", Data::Array());
    district = Make<GlobeDistrict>("District");
    // Cars stand still in a district that is not active, so it is activated before any are made.
    district->SetActive(nullptr, 0);
  }

  Ref<Waypoint> Point(Vec2 at, Waypoint::RoadType type = Waypoint::RoadType::Street) const {
    const Ref<Node> node = Node::Create("Waypoint", district->node());
    node->SetLocalPosition({at.x, at.y, 0});
    return node->AddComponent<Waypoint>([&](Waypoint& waypoint) {
      waypoint.Type = type;
      // With a chance of zero no car pauses at a waypoint, which keeps the timings below
      // predictable.
      waypoint.probabilityOfUsingWaitTime = 0;
    });
  }

  // A road is two one-way connections. With just one of them a car at the far end would have no
  // way back.
  static void Road(Ref<Waypoint> from, Ref<Waypoint> to) {
    from->ConnectedWaypoints.Add({to, false});
    to->ConnectedWaypoints.Add({from, false});
  }

  static Ref<GlobeMapVehicleWaypointFollower> Car(Ref<Waypoint> at) {
    const Ref<GlobeMapVehicleWaypointFollower> car = Make<GlobeMapVehicleWaypointFollower>("Car", at->node());
    // After this frame the car has chosen its target, which tests read straight away.
    Frame::Step();
    return car;
  }

  Ref<GlobeDistrict> district;
};

}  // namespace

TEST_F(Traffic, ACarAtADeadEndTurnsBack) {
  const Ref<Waypoint> a = Point({0, 0}), b = Point({4, 0});
  Road(a, b);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(a);
  EXPECT_EQ(car->CurrentPathTarget().Waypoint, b);
  // The limit of 600 frames turns a car that never arrives into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 600 && car->CurrentPathTarget().Waypoint == b; i++) Frame::Step();
  EXPECT_EQ(car->CurrentPathStart().Waypoint, b);
  EXPECT_EQ(car->CurrentPathTarget().Waypoint, a);
}

TEST_F(Traffic, ACarKeepsToTheRightOfItsRoad) {
  const Ref<Waypoint> a = Point({0, 0}), b = Point({10, 0});
  Road(a, b);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(a);
  Frame::StepSeconds(1);
  const Vec3 at = car->transform()->Position();
  EXPECT_GT(at.x, 0);
  EXPECT_NEAR(at.y, -a->RoadWidth / 2, 1e-3f);  // Driving right, its right is below the road.
}

TEST_F(Traffic, ARoadIsAsFastAsItsSlowerEnd) {
  const Ref<Waypoint> street = Point({0, 0}, Waypoint::RoadType::Street);
  const Ref<Waypoint> highway = Point({40, 0}, Waypoint::RoadType::Highway);
  const Ref<Waypoint> further = Point({80, 0}, Waypoint::RoadType::Highway);
  Road(street, highway);
  Road(highway, further);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(street);
  // At no more than 4 units a second the car covers at most 12 of the 40 units in this time, so it
  // is still between the street and the highway, where the street's speed counts.
  Frame::StepSeconds(3);
  EXPECT_LE(car->CurrentSpeed(), 4);
  EXPECT_FLOAT_EQ(car->CurrentSpeed(), std::max(car->speedMin, car->SpeedMod() * 4));
}

TEST_F(Traffic, ACarSlowsForATurnAndSpeedsUpAfterIt) {
  const Ref<Waypoint> a = Point({0, 0}), corner = Point({12, 0}), c = Point({12, 12});
  Road(a, corner);
  Road(corner, c);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(a);
  float fastest = 0;
  // The target changes as the car passes the corner, so the value read after the loop is its speed
  // factor at the turn, and `fastest` is the peak on the way there.
  while (car->CurrentPathTarget().Waypoint == corner) {
    fastest = std::max(fastest, car->SpeedMod());
    Frame::Step();
  }
  const float atCorner = car->SpeedMod();
  EXPECT_LT(atCorner, fastest);
  Frame::StepSeconds(1);
  EXPECT_GT(car->SpeedMod(), atCorner);
}

TEST_F(Traffic, ParkedDistrictsAndATimeOfNoneHoldTheCarsWhereTheyAre) {
  const Ref<Waypoint> a = Point({0, 0}), b = Point({30, 0});
  Road(a, b);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(a);
  Frame::StepSeconds(1);
  // The first round parks the district and the second sets the time factor to 0. The district is
  // shown again at the end of the first round, so the second tests the time factor alone.
  for (const bool parked : {true, false}) {
    if (parked) district->SetInactive(824);
    if (!parked) GlobeMapVehicleWaypointFollower::SetGlobalTimeMod(0);
    const Vec3 before = car->transform()->Position();
    Frame::StepSeconds(1);
    EXPECT_EQ(car->transform()->Position(), before) << parked;
    if (parked) district->SetActive(nullptr, 0);
  }
  // The factor is static and outlives this test. Left at 0, it would hold the cars of every later
  // test.
  GlobeMapVehicleWaypointFollower::SetGlobalTimeMod(1);
  const Vec3 before = car->transform()->Position();
  Frame::StepSeconds(0.5f);
  EXPECT_GT(car->transform()->Position().x, before.x);
}

TEST_F(Traffic, ANarrowWaypointLetsOneCarThroughAtATime) {
  const Ref<Waypoint> a = Point({0, 0}), narrow = Point({6, 0}), b = Point({12, 0}), d = Point({6, 6});
  const Ref<Waypoint> e = Point({6, -6});  // Whose only road leads through the narrow way.
  narrow->ShouldOnlyAllowOneVehicleToPass = true;
  Road(a, narrow);
  Road(narrow, b);
  Road(d, a);
  Road(d, b);
  Road(e, narrow);
  // Starting at e leaves the first car no choice but the narrow waypoint. It is earmarked as soon
  // as the car heads for it, not on arrival, so the second car already has to go by d.
  const Ref<GlobeMapVehicleWaypointFollower> first = Car(e);
  ASSERT_EQ(first->CurrentPathTarget().Waypoint, narrow);
  EXPECT_EQ(narrow->OccupationStatus, Waypoint::WaypointOccupation::Earmarked);
  EXPECT_EQ(narrow->CurrentlyAllowedVehicle, first);
  const Ref<GlobeMapVehicleWaypointFollower> second = Car(a);
  EXPECT_EQ(second->CurrentPathTarget().Waypoint, d);  // The narrow way is taken.
}

TEST_F(Traffic, AWaypointNamesItselfAfterItsRoads) {
  const Ref<Waypoint> a = Point({0, 0}), b = Point({1, 0}), c = Point({0, 1});
  Road(a, b);
  Road(a, c);
  // Road() adds to the connection list directly, which doesn't touch the name, so it has to be
  // refreshed by hand. Removing a connection through the waypoint's own method refreshes it
  // without help.
  a->UpdateName();
  EXPECT_EQ(a->node()->Name, "Waypoint, Street (Paths = 2)");
  a->TryRemoveWaypointFromConnections(b);
  EXPECT_EQ(a->node()->Name, "Waypoint, Street (Paths = 1)");
}

TEST_F(Traffic, ACarAtAJunctionTakesEitherRoadOnWithAChanceOfTheMapsOwn) {
  const Ref<Waypoint> a = Point({0, 0}), b = Point({4, 0}), c = Point({8, 2}), d = Point({8, -2});
  Road(a, b);
  Road(b, c);
  Road(b, d);
  const Ref<GlobeMapVehicleWaypointFollower> car = Car(a);
  // Forty choices are made between seeding the game's random numbers and reading them. If the next
  // value is still the first of that sequence, the cars drew none from it, and traffic can't
  // change the outcome of anything else that does.
  const GamesChance gameChance(7);
  bool toC = false, toD = false;
  for (int i = 0; i < 40; i++) {
    const Ref<Waypoint> next = car->GetTargetWaypointReference({b, false}, a).Waypoint;
    EXPECT_NE(next, a);  // Not back while there is a way on.
    toC |= next == c;
    toD |= next == d;
  }
  EXPECT_TRUE(toC);
  EXPECT_TRUE(toD);
  EXPECT_EQ(Random::Value(), gameChance.Next());
}
