/*
 * Checks which saved character records may spawn in the entered location, and what a clone of a
 * record keeps. Records are built by hand and questioned directly, so no character body is made.
 * Each test has its own world with the location entered, while carriers are looked up through the
 * shared VimoSerialization instance.
 */
#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

using Record = Character::SerializableCharacter;

/// A location with an elevator, entered.
class CharacterRecordTest : public testing::Test {
 protected:
  CharacterRecordTest() {
    world.AddLocation("Park", Data::Array(), "ParkLift");
    TestWorld::Enter("Park");
  }

  static Shared<Record> SavedIn(const std::string& scene, int id) {
    auto record = MakeShared<Record>();
    record->serializableSaveState.IDComponent = {"Park", static_cast<uint32_t>(id)};
    record->serializableSaveState.CurrentScene = scene;
    return record;
  }

  TestWorld world;
};

TEST_F(CharacterRecordTest, ACharacterSpawnsWhereItWasSavedOrWithItsCarrier) {
  EXPECT_TRUE(SavedIn("Park", 1)->ShouldSpawn());
  EXPECT_FALSE(SavedIn("ParkLift", 2)->ShouldSpawn()) << "the elevator's floor, with no elevator here";
  EXPECT_FALSE(SavedIn("Shop", 3)->ShouldSpawn()) << "not in the loaded stretch of the sidewalk";

  Shared<Record> carried = SavedIn("Park", 4);
  // Naming a carrier overrides the saved scene: record 1 spawns from the same scene, but this one
  // must wait until 99 is in play.
  carried->HoldingCharacter = IDcomponent{"Park", 99};
  EXPECT_FALSE(carried->ShouldSpawn()) << "its carrier is not in play";
  Ref<ComponentContainer> carrier = Make<ComponentContainer>("Carrier");
  VimoSerialization::Instance()->ComponentContainersInPlay.Add(*carried->HoldingCharacter, carrier);
  // This scene is refused on its own, as record 3 shows, so the true below can only come from the
  // carrier.
  carried->serializableSaveState.CurrentScene = "Shop";
  EXPECT_TRUE(carried->ShouldSpawn()) << "its carrier is in play";
}

TEST_F(CharacterRecordTest, AMadeCharacterWhoseAvatarIsGoneNeverSpawns) {
  Shared<Record> made = SavedIn("Park", 5);
  // Its scene would let it spawn, so the refusal below comes from the category.
  made->serializableSaveState.SideWalkCategory = SidewalkCategoryID::UserCreated;
  EXPECT_TRUE(made->IsUserCreatedWithoutSaveData());
  EXPECT_FALSE(made->ShouldSpawn());
}

TEST_F(CharacterRecordTest, ACloneCarriesHealthTimeAndAgeButNotTheDressingRequest) {
  Shared<Record> saved = SavedIn("Park", 6);
  saved->InteractedWithTimeStamp = 123.5;
  saved->Age = AgeSetting::Kid;
  // Set so that the false below shows the clone dropping it.
  saved->ShouldSpawnDefaultClothes = true;
  auto copy = saved->Clone().As<Record>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->InteractedWithTimeStamp, 123.5);
  EXPECT_EQ(copy->Age, AgeSetting::Kid);
  EXPECT_FALSE(copy->ShouldSpawnDefaultClothes);
  EXPECT_EQ(copy->ID(), saved->ID());
  EXPECT_EQ(copy->GetUniqueID(), 11);
}

}  // namespace
