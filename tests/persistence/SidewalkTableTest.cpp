#include "characters/Character.h"
#include "creator/AvatarFeatureSet.h"
#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Gzip.h"
#include "objects/Item.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/SceneFile.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

using CharacterRecord = Character::SerializableCharacter;

/// The sidewalk's table, with the park entered.
class SidewalkTableTest : public testing::Test {
 protected:
  SidewalkTableTest() {
    world.AddLocation("Park", Data::Array());
    TestWorld::Enter("Park");
  }

  static StateDict& Table() { return PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict(); }

  /// A character standing on the sidewalk, filed in its table.
  static Shared<CharacterRecord> Stored(uint32_t id, SidewalkCategoryID category = SidewalkCategoryID::Adults) {
    auto record = MakeShared<CharacterRecord>();
    record->serializableSaveState.IDComponent = {"Park", id};
    record->serializableSaveState.CurrentScene = "SideWalk";
    record->serializableSaveState.SideWalkCategory = category;
    SaveRecord::SelectSaveDict(record, PlaysetPlugin::CurrentScene(), false, false);
    return record;
  }

  /// Clothes worn by the character of that id, filed with it.
  static void Dress(uint32_t wearer, uint32_t id) {
    auto clothes = MakeShared<Item::SerializableItem>();
    clothes->serializableSaveState.IDComponent = {"Instantiated", id};
    clothes->serializableSaveState.CurrentScene = "SideWalk";
    clothes->serializableSaveState.SideWalkCategory = SidewalkCategoryID::UserCreated;
    clothes->SerializableClothing.IsClothing = clothes->SerializableClothing.IsWorn = true;
    clothes->parentBaseID = IDcomponent{"Park", wearer};
    SaveRecord::SelectSaveDict(clothes, PlaysetPlugin::CurrentScene(), false, false);
  }

  TestWorld world;
};

TEST_F(SidewalkTableTest, OnlyAMadeCharacterWhoseClothesWereMadeAndAreGoneIsToldToPutOnDefaultClothes) {
  Shared<CharacterRecord> shipped = Stored(1);  // It puts on the clothes of its look once loading ends.
  Shared<CharacterRecord> lost = Stored(2, SidewalkCategoryID::UserCreated);
  Shared<CharacterRecord> dressed = Stored(3, SidewalkCategoryID::UserCreated);
  Shared<CharacterRecord> unmade = Stored(4, SidewalkCategoryID::UserCreated);  // Its clothes come with its avatar.
  Shared<CharacterRecord> shippedDressed = Stored(5);
  Dress(3, 30);
  Dress(5, 50);
  for (uint32_t id : {2u, 3u, 4u}) {
    AvatarFeatureSet avatar;
    avatar.CharacterID = {"Park", id};
    if (id != 4) avatar.InstantiatedClothesID = IDcomponent{"Instantiated", id * 10};
    AvatarSerializationManager::GetSharedInstance().SaveAvatarData(avatar, false);
  }

  PlaysetSceneSaveUtils::DetectNakedCharacters();
  EXPECT_FALSE(shipped->ShouldSpawnDefaultClothes);
  EXPECT_TRUE(lost->ShouldSpawnDefaultClothes);
  EXPECT_FALSE(dressed->ShouldSpawnDefaultClothes);
  EXPECT_FALSE(unmade->ShouldSpawnDefaultClothes);
  EXPECT_FALSE(shippedDressed->ShouldSpawnDefaultClothes);
}

/// The first times that the sidewalk gives the characters it ships, on a fresh disk, by their scene numbers, and the
/// game's next draw after them.
std::pair<std::map<uint32_t, double>, float> FirstTimes(TestWorld& world, const List<uint32_t>& shipped) {
  world.Restart(std::make_shared<FakeDisk>());
  List<Shared<SaveRecord>> records;
  for (uint32_t id : shipped) {
    auto record = MakeShared<CharacterRecord>();
    record->serializableSaveState.IDComponent = {"SideWalk", id};
    record->serializableSaveState.CurrentScene = "SideWalk";
    record->serializableSaveState.SideWalkCategory = SidewalkCategoryID::Kids;
    records.Add(record);
  }
  Files::WriteAtomically(Files::DataFolder() / SceneFile::DefaultStatePathInPackage(PlaysetPlugin::SIDE_WALK),
                         SceneFile::Encode(records, 0));
  Random::Seed(5);
  std::map<uint32_t, double> times;
  for (const auto& [id, record] : PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict())
    times[id.SceneID] = record.As<CharacterRecord>()->InteractedWithTimeStamp;
  return {times, Random::Value()};
}

// Which characters the sidewalk shows first, and in which order, follows from their first times: a character added to
// the game takes none of the others' times, and no draw of the game's chance.
TEST_F(SidewalkTableTest, ACharacterAddedToTheGameMovesNoOneElseOnTheSidewalkAndTakesNoDrawOfTheGame) {
  const auto [before, nextDraw] = FirstTimes(world, {1, 2, 3});
  const auto [after, nextDrawAfter] = FirstTimes(world, {1, 2, 4, 3, 5});
  EXPECT_EQ(nextDrawAfter, nextDraw);
  for (const auto& [id, time] : before) EXPECT_EQ(after.at(id), time) << id;
  for (const auto& [id, time] : after) {
    EXPECT_GE(time, 1) << id;
    EXPECT_LE(time, 100) << id;
  }
  EXPECT_NE(after.at(4), after.at(5));
}

}  // namespace
