#include "persistence/VimoSerialization.h"
#include "rides/AmusementParkCarousel.h"
#include "rides/AmusementParkRollercoaster.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

/// A saved container of the fairground, numbered `id`, with these further fields.
std::string SavedPart(const std::string& cls, int id, const std::string& fields = "") {
  return fmt::format(R"({{"class": "{}", "MySaveState": {{"MyID": {{"SceneID": {}, "OriginalScene": "Fair"}}}},
                          "DepthSorting": {{"SortingType": "Internal"}}{}}})",
                     cls, id, fields.empty() ? "" : ", " + fields);
}

std::string SavedCar(const std::string& name, int id) {
  return fmt::format(R"({{"name": "{}", "components": [{}], "children": [
                          {{"name": "Seat", "components": [{}]}}]}})",
                     name, SavedPart("ComponentContainer", id), SavedPart("ComponentContainer", id + 1));
}

/// A carousel of four cars, two on its back parent and two on its front one, as the fairground has it.
Data SavedCarousel() {
  const std::string ride = SavedPart("AmusementParkCarousel", 2, R"("tracksSize": [2, 1], "frontParent": "Front",
      "backParent": "Back", "cars": ["Back/CarOne", "Back/CarTwo", "Front/CarThree", "Front/CarFour"],
      "carSeats": ["Back/CarOne/Seat", "Back/CarTwo/Seat", "Front/CarThree/Seat", "Front/CarFour/Seat"])");
  const std::string json = fmt::format(
      R"({{"name": "Carousel", "components": [{{"class": "CollisionArea"}}, {{"class": "ComponentContainer",
          "MySaveState": {{"MyID": {{"SceneID": 1, "OriginalScene": "Fair"}}}},
          "DepthSorting": {{"SortingType": "Base", "SortArea": "."}}}}],
        "children": [{{"name": "Ride", "components": [{}], "children": [
          {{"name": "Back", "components": [{}], "children": [{}, {}]}},
          {{"name": "Front", "components": [{}], "children": [{}, {}]}}]}}]}})",
      ride, SavedPart("ComponentContainer", 3), SavedCar("CarOne", 4), SavedCar("CarTwo", 6),
      SavedPart("ComponentContainer", 8), SavedCar("CarThree", 9), SavedCar("CarFour", 11));
  return Data::Array{Data::FromJson(json)};
}

/// A roller coaster of three cars, two on its front rail and one on its back rail, each rail a straight line of 10.
Data SavedRollercoaster() {
  const std::string ride = SavedPart("AmusementParkRollercoaster", 2, R"("minSpeed": 5, "maxSpeed": 5,
      "frontRail": {"ParentTransform": "Front", "Spline": "Front"}, "backRail": {"ParentTransform": "Back", "Spline": "Back"},
      "cars": ["Front/CarOne", "Front/CarTwo", "Back/CarThree"])");
  const std::string json = fmt::format(
      R"({{"name": "Coaster", "components": [{{"class": "CollisionArea"}}, {{"class": "ComponentContainer",
          "MySaveState": {{"MyID": {{"SceneID": 1, "OriginalScene": "Fair"}}}},
          "DepthSorting": {{"SortingType": "Base", "SortArea": "."}}}}],
        "children": [{{"name": "Ride", "components": [{}], "children": [
          {{"name": "Front", "components": [{}, {{"class": "Spline", "Points": [[0, 0, 0], [10, 0, 0]]}}],
            "children": [{}, {}]}},
          {{"name": "Back", "components": [{}, {{"class": "Spline", "Points": [[10, 1, 0], [0, 1, 0]]}}],
            "children": [{}]}}]}}]}})",
      ride, SavedPart("ComponentContainer", 3), SavedCar("CarOne", 4), SavedCar("CarTwo", 6),
      SavedPart("ComponentContainer", 8), SavedCar("CarThree", 9));
  return Data::Array{Data::FromJson(json)};
}

/// Saves the fair as a pause does, launches again and goes back in: the ride found there, which needed no repair.
template <class Ride>
Ref<Ride> BackAfterARelaunch(TestWorld& world) {
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  world.Restart();
  LogCapture log;
  TestWorld::Enter("Fair");
  EXPECT_FALSE(log.Contains("Correcting"));
  return Scenes::Find<Ride>();
}

TEST(RideSaves, CoasterCarsThatChangedRailsInPlayAreFoundOnThemWithNoRepairOfTheOrder) {
  TestWorld world;
  world.AddLocation("Fair", SavedRollercoaster());
  TestWorld::Enter("Fair");
  Ref<AmusementParkRollercoaster> ride = Scenes::Find<AmusementParkRollercoaster>();
  ASSERT_TRUE(ride);
  ride->paused = false;
  ride->HandleSpeedChange(1);
  Frame::StepSeconds(2);  // Ten units in all: the first car goes over to the back rail, the second round to the front.
  ride->paused = true;
  Frame::StepSeconds(1);
  List<std::string> rails;
  for (const Ref<ComponentContainer>& car : ride->cars) rails.Add(car->transform()->Parent()->Name);
  ASSERT_EQ(rails[0], "Back");
  ASSERT_EQ(rails[1], "Front");
  ride = BackAfterARelaunch<AmusementParkRollercoaster>(world);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ride->cars[i]->transform()->Parent()->Name, rails[i]) << i;
    EXPECT_EQ(ride->cars[i]->MySICC()->ID(), ride->cars[i]->MySaveState.MyID) << i;
  }
}

TEST(RideSaves, CarsThatChangedParentsInPlayAreFoundWhereTheyWereSavedWithNoRepairOfTheOrder) {
  TestWorld world;
  world.AddLocation("Fair", SavedCarousel());
  TestWorld::Enter("Fair");
  Ref<AmusementParkCarousel> carousel = Scenes::Find<AmusementParkCarousel>();
  ASSERT_TRUE(carousel);
  carousel->progress = 0.3f;  // The second car is past half way, and the last one past the start.
  Frame::Step();
  ASSERT_EQ(carousel->cars[1]->transform()->Parent(), carousel->frontParent);
  ASSERT_EQ(carousel->cars[3]->transform()->Parent(), carousel->backParent);
  carousel = BackAfterARelaunch<AmusementParkCarousel>(world);
  EXPECT_NEAR(carousel->progress, 0.3f, 0.01f);
  const Ref<Node> kParents[] = {carousel->backParent, carousel->frontParent, carousel->frontParent,
                                carousel->backParent};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(carousel->cars[i]->transform()->Parent(), kParents[i]) << i;
    EXPECT_EQ(carousel->cars[i]->MySICC()->ID(), carousel->cars[i]->MySaveState.MyID) << i;
  }
}

}  // namespace
