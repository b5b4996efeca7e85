#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

const IDcomponent kApple{"Loft", 3};

/// An apple that a character could carry off, so the loft ships it in its default state alone.
TestWorld::Shipped Apple() { return TestWorld::Carriable("Apple", kApple, {3, -1}); }

Data Fixed(const std::string& name, const IDcomponent& id) {
  return Data::Array{TestWorld::Prop(name, id, {6, -2}, "VudizSurface")};
}

/// Enters, and gives the errors logged on the way.
std::vector<std::string> Enter(const std::string& title) {
  LogCapture log;
  TestWorld::Enter(title);
  return log.errors;
}

List<Ref<Item>> Items() { return Scenes::FindAll<Item>(Search::IncludeInactive); }

/// A loft that ships a table and the apple, and an attic with a shelf, where the apple has been carried off: on the
/// disk the loft's save is without it, and the attic's with it.
void CarryToAttic(TestWorld& world) {
  world.AddLocation("Loft", Fixed("Table", {"Loft", 1}), "", {Apple()});
  world.AddLocation("Attic", Fixed("Shelf", {"Attic", 1}));
  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  ASSERT_TRUE(
      TestWorld::CarryOff(kApple, PlaysetPlugin::GetPlaysetScene("Loft"), PlaysetPlugin::GetPlaysetScene("Attic")));
}

}  // namespace

TEST(ShippedThings, AreMadeFromTheirTemplatesAndLieWhereTheyWereLeft) {
  TestWorld world;
  world.AddLocation("Loft", Fixed("Table", {"Loft", 1}), "", {Apple()});
  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  EXPECT_EQ(Items()[0]->NodeName(), "Apple");
  EXPECT_EQ(Items()[0]->MySaveState.MyID, kApple);
  EXPECT_EQ(Items()[0]->transform()->Position().x, 3);
  Items()[0]->transform()->SetPosition({5, -1, 0});
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);

  world.Restart();
  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  EXPECT_EQ(Items()[0]->transform()->Position().x, 5);
  EXPECT_TRUE(Scenes::FindNode("Table"));
}

TEST(ShippedThings, OneCarriedToAnotherLocationLeavesBothWhole) {
  TestWorld world;
  CarryToAttic(world);
  ASSERT_FALSE(HasFatalFailure());

  for (int run = 0; run < 2; ++run) {
    world.Restart();
    ASSERT_EQ(Enter("Loft"), std::vector<std::string>()) << "run " << run;
    EXPECT_TRUE(Scenes::FindNode("Table"));
    EXPECT_EQ(Items().Count(), 0);
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);

    ASSERT_EQ(Enter("Attic"), std::vector<std::string>()) << "run " << run;
    EXPECT_TRUE(Scenes::FindNode("Shelf"));
    ASSERT_EQ(Items().Count(), 1);
    EXPECT_EQ(Items()[0]->MySaveState.MyID, kApple);
    EXPECT_EQ(Items()[0]->MySaveState.CurrentScene, "Attic");
    EXPECT_EQ(Items()[0]->transform()->Position().x, 3);
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  }
}

TEST(ShippedThings, OneCarriedAwayAndThrownAwayComesBackHomeAsShipped) {
  TestWorld world;
  CarryToAttic(world);
  ASSERT_FALSE(HasFatalFailure());

  world.Restart();
  ASSERT_EQ(Enter("Attic"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  Items()[0]->transform()->SetPosition({-5, -1, 0});
  VimoDestroyer::Destroy(Items()[0]->node());
  Frame::Step(1);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);

  world.Restart();
  ASSERT_EQ(Enter("Attic"), std::vector<std::string>());
  EXPECT_EQ(Items().Count(), 0);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  EXPECT_EQ(Items()[0]->MySaveState.MyID, kApple);
  EXPECT_EQ(Items()[0]->MySaveState.CurrentScene, "Loft");
  EXPECT_EQ(Items()[0]->transform()->Position().x, 3);
}

TEST(ShippedThings, OneThrownAwayInTheLiftOnAnotherFloorIsHomeAtTheNextVisit) {
  // The lift's cabin keeps what rides in it in a scene of its own, which no one enters.
  TestWorld world;
  auto floor = [](const std::string& title) {
    return Data::Array{TestWorld::Prop("Table", {title, 1}, {6, -2}, "VudizSurface"),
                       TestWorld::Prop("Cabin", {"ElevatorSceneHouse", 1}, {-6, -2}, "Elevator")};
  };
  world.AddLocation("ElevatorSceneHouse", Data::Array{});
  world.AddLocation("Loft", floor("Loft"), "ElevatorSceneHouse", {Apple()});
  world.AddLocation("Attic", floor("Attic"), "ElevatorSceneHouse");
  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  Shared<PlaysetScene> loft = PlaysetPlugin::GetPlaysetScene("Loft");
  Shared<PlaysetScene> cabin = PlaysetPlugin::GetPlaysetScene("ElevatorSceneHouse");
  ASSERT_TRUE(TestWorld::CarryOff(kApple, loft, cabin));

  world.Restart();
  ASSERT_EQ(Enter("Attic"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  VimoDestroyer::Destroy(Items()[0]->node());
  Frame::Step(1);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);

  ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
  ASSERT_EQ(Items().Count(), 1);
  EXPECT_EQ(Items()[0]->MySaveState.CurrentScene, "Loft");
  EXPECT_EQ(Items()[0]->transform()->Position().x, 3);
  EXPECT_FALSE(cabin->GetOrPopulateActiveStateDict().Contains(kApple));
}

// A record keeps only whether a thing is mirrored: a shelf made smaller in its scene keeps its width, mirrored or not,
// when its record is loaded, also after a restart.
TEST(ShippedThings, KeepTheWidthTheirSceneGivesThem) {
  TestWorld world;
  Data small = TestWorld::Prop("Small", {"Loft", 1}, {6, -2}, "VudizSurface");
  small.Set("scale", ToData(Vec3(0.8f, 0.8f, 1)));
  Data mirrored = TestWorld::Prop("Mirrored", {"Loft", 2}, {-6, -2}, "VudizSurface");
  mirrored.Set("scale", ToData(Vec3(-0.8f, 0.8f, 1)));
  world.AddLocation("Loft", Data::Array{small, mirrored});
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_EQ(Enter("Loft"), std::vector<std::string>());
    EXPECT_FLOAT_EQ(Scenes::FindNode("Small")->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Scenes::FindNode("Mirrored")->LocalScale().x, -0.8f);
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    world.Restart();
  }
}
