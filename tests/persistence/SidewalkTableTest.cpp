#include "characters/Character.h"
#include "creator/AvatarFeatureSet.h"
#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Gzip.h"
#include "objects/Item.h"
#include "persistence/PlaysetSceneSaveUtils.h"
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

TEST_F(SidewalkTableTest, ItsFileKeepsTheCharactersByIdWhicheverWereSavedLast) {
  Shared<CharacterRecord> third = Stored(3), first = Stored(1);
  Stored(2);
  VimoSerialization::Instance()->WriteScene(PlaysetScene::SidewalkScene());
  const std::optional<std::string> file = StateIO::ReadActiveState("SideWalk");
  ASSERT_TRUE(file);
  const std::string json = Gzip::Decompress(*file);
  const size_t one = json.find(R"(["Park",1])"), two = json.find(R"(["Park",2])"), three = json.find(R"(["Park",3])");
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(one, two);
  EXPECT_LT(two, three);

  SaveRecord::SelectSaveDict(first, PlaysetPlugin::CurrentScene(), false, false);  // Saved again after a visit.
  SaveRecord::SelectSaveDict(third, PlaysetPlugin::CurrentScene(), false, false);
  VimoSerialization::Instance()->WriteScene(PlaysetScene::SidewalkScene());
  EXPECT_EQ(StateIO::ReadActiveState("SideWalk"), file);
}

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

}  // namespace
