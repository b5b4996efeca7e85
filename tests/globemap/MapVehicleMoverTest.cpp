/*
 * Follows a MapVehicleMover by stepping time and reading its state and position: along its path,
 * through the wait at the end, and back at the start for the next trip.
 */
#include "frame/BehaviourUpdater.h"
#include "globemap/MapVehicleMover.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(MapVehicleMoverTest, ItDrivesToTheEndWaitsAndSetsOffFromTheStartAgain) {
  TestWorld world;
  TestWorld::Enter("GlobeMap");
  Make<BehaviourUpdater>("Updater");
  const Ref<Node> car = Node::Create("Car");
  car->SetActive(false);
  const Ref<MapVehicleMover> mover = car->AddComponent<MapVehicleMover>();
  mover->startLocal = {0, 1};
  mover->endLocal = {10, 1};
  // Speed is in trips a second, not units: 1 / 0.5 = 2 seconds, so x is about 5 after one second.
  mover->speed.BaseValue = 0.5f;  // Two seconds a trip.
  mover->wait.BaseValue = 1;
  mover->state = MapVehicleMover::StateEnum::Move;
  car->SetActive(true);
  const auto x = [&] { return car->LocalPosition().x; };

  Frame::StepSeconds(1);
  EXPECT_NEAR(x(), 5, 0.2f);
  Frame::StepSeconds(1.05f);
  EXPECT_EQ(mover->state, MapVehicleMover::StateEnum::Wait);
  EXPECT_FLOAT_EQ(x(), 10);
  Frame::StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(x(), 10);
  // This reaches 3.25 seconds, 0.25 past the end of the wait at 3, so the new trip has covered
  // about 0.25 * 0.5 * 10 = 1.25.
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(mover->state, MapVehicleMover::StateEnum::Move);
  EXPECT_LT(x(), 1.5f);
  EXPECT_FLOAT_EQ(car->LocalPosition().y, 1);
}

}  // namespace
