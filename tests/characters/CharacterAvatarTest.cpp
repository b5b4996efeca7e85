/*
 * Checks that a user-created character and its stored avatar keep in step: a load applies the
 * avatar's age and makes its clothes, and a change of hair or hat goes back into the avatar. The
 * fixture makes one overalls template known to the feature hub, the shared references and the
 * clothes pool, then saves an avatar under the ID of a character in a location. The tests act on
 * that character and read the outcome from the avatar manager, the clothing spot's children or the
 * save record.
 */
#include "characters/CharacterFeatureHub.h"
#include "characters/ClothesPool.h"
#include "characters/ClothingSpot.h"
#include "creator/AvatarFeatureSet.h"
#include "creator/AvatarSerializationManager.h"
#include "frame/SharedTemplateReferences.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

constexpr const char* kOveralls = "Assets/Clothes/Overalls";

/// Lets the check of logged errors outlive the world.
struct CharacterAvatarTestLog {
  // C++ destroys bases in the reverse of their listed order, so the fixture must name this one
  // before Bodies for the check to come after the world's teardown.
  ExpectedErrors errors;
};

/// A character that the child made, standing in a location, whose avatar asks for overalls that were never made.
class CharacterAvatarTest : private CharacterAvatarTestLog, public Bodies {
 protected:
  CharacterAvatarTest() {
    // The pocket's Container gives the clothes a second saved part, which the last test counts
    // beside the Item.
    const std::string guid = world.AddTemplate(kOveralls, Data::FromJson(R"({"name": "Overalls", "components": [
      {"class": "CollisionArea"},
      {"class": "Item", "ClothingComponent": {"Enabled": true}, "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Drawing"}, {"name": "Pocket", "components": [{"class": "Container"}]}]})"));
    Ref<CharacterFeatureClothesAsset> overalls = Assets::Create<CharacterFeatureClothesAsset>();
    overalls->ID = 4242;
    overalls->TemplateReference = KeloTemplateReference(guid);
    Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
    hub->items = {overalls};
    Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);
    Ref<SharedTemplateReferences> references = Assets::Create<SharedTemplateReferences>();
    references->DefaultClothesTemplateReference = KeloTemplateReference(guid);
    Assets::Register("Data/SharedPrefabReferences", references);
    Ref<ClothesPoolCache> cache = Assets::Create<ClothesPoolCache>();
    PooledClothes pooled;
    pooled.TemplatePath = kOveralls;
    pooled.Name = "Overalls";
    cache->PooledClothes.Add(pooled);
    Node::Create("ClothesPool")->AddComponent<ClothesPool>([&](ClothesPool& pool) {
      pool.clothesBlueprint = Assets::Load<Item>(kOveralls);
      pool.clothesPoolCache = cache;
    });
    ClothesPool::LoadPoolClothes();

    world.AddLocation("Park", Data::Array());
    TestWorld::Enter("Park");
    // The room sleeps until the character, its scale node and its clothing spot are all in place,
    // so nothing below it wakes half set up.
    Ref<Node> room = Asleep("Room");
    lina = MakeCharacter("Lina", {.parent = room, .arms = false, .legs = false});
    lina->ScaleComponent.ScaleTransform = Node::Create("Scale", lina->node());
    lina->MySaveState.MyID = {"Park", 7};
    // This category lets hair and hat changes reach the avatar; with Kids, the second test sees
    // the write left out.
    lina->MySaveState.SideWalkCategory = SidewalkCategoryID::UserCreated;
    Node::Create("ClothingSpot", lina->node())->AddComponent<ClothingSpot>([](ClothingSpot& spot) {
      spot.CanRecieveClothes = false;  // Drawing the clothes is not under test.
    });
    room->SetActive(true);
    Frame::Step(1);

    // The avatar names the clothes by ID but holds no instantiated ones, so the first PostLoad has
    // something to make.
    AvatarFeatureSet avatar;
    avatar.CharacterID = lina->MySaveState.MyID;
    avatar.CharacterFeatureSet.Age = AgeSetting::Kid;
    avatar.CharacterFeatureSet.ClothingID = overalls->ID;
    Avatars().SaveAvatarData(avatar, false);
  }

  static AvatarSerializationManager& Avatars() { return AvatarSerializationManager::GetSharedInstance(); }
  // Counts the nodes under the spot, which works even while the spot is told not to receive
  // clothes.
  int Worn() const { return lina->MyClothingSpot->transform()->ChildCount(); }

  Ref<Character> lina;
};

TEST_F(CharacterAvatarTest, AMadeCharacterGetsItsClothesMadeOnce) {
  lina->PostLoad();
  EXPECT_EQ(lina->FeatureSet.Age, AgeSetting::Kid) << "it looks as its avatar says";
  ASSERT_EQ(Worn(), 1);
  std::optional<AvatarFeatureSet> avatar = Avatars().GetSaveDataForCharacterID(lina->MySaveState.MyID);
  // Guards the dereference of InstantiatedClothesID below.
  ASSERT_TRUE(avatar && avatar->HasInstantiatedClothes());
  Ref<Item> overalls = lina->MyClothingSpot->transform()->Child(0)->GetComponent<Item>();
  EXPECT_EQ(*avatar->InstantiatedClothesID, overalls->MySaveState.MyID);
  EXPECT_TRUE(overalls->ClothingComponent.IsWorn);

  // The avatar now holds the ID of the made item, so the count stays at 1 instead of growing to 2.
  lina->PostLoad();
  EXPECT_EQ(Worn(), 1) << "the next load finds them made";
}

TEST_F(CharacterAvatarTest, WhatAMadeCharacterPutsOnIsKeptInItsAvatar) {
  Ref<CharacterFeatureHairAsset> curls = Assets::Create<CharacterFeatureHairAsset>();
  curls->ID = 77;
  lina->UpdateCurrentHairID(curls);
  lina->UpdateCurrentHairColor(Color(1, 0, 0));
  // Null takes the hat off, which the avatar keeps as -1 rather than as an absent value.
  lina->UpdateCurrentHatID(nullptr);
  std::optional<AvatarFeatureSet> avatar = Avatars().GetSaveDataForCharacterID(lina->MySaveState.MyID);
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->GetCurrentHairID(), 77);
  EXPECT_EQ(avatar->GetCurrentHairColor(), Color32(255, 0, 0));
  EXPECT_EQ(avatar->GetCurrentHatID(), -1);

  lina->MySaveState.SideWalkCategory = SidewalkCategoryID::Kids;
  lina->UpdateCurrentHairID(nullptr);
  EXPECT_EQ(Avatars().GetSaveDataForCharacterID(lina->MySaveState.MyID)->GetCurrentHairID(), 77)
      << "only a made character writes to its avatar";
}

TEST_F(CharacterAvatarTest, DefaultClothesPutOnAtALoadLeaveNothingOfThemselvesInTheSave) {
  lina->MyClothingSpot->CanRecieveClothes = true;
  // The record must be bound before MySICC can hand it back as the character's own.
  lina->BindRecord(lina->ConstructSerializableObject());
  auto record = lina->MySICC().As<Character::SerializableCharacter>();
  record->serializableSaveState.CurrentScene = "Park";
  // Load clears this request once the clothes are on, as the check after it shows.
  record->ShouldSpawnDefaultClothes = true;
  record->Load();
  EXPECT_FALSE(record->ShouldSpawnDefaultClothes);
  ASSERT_EQ(Worn(), 1);
  // Inactive nodes are searched too, so a part that is switched off cannot slip past the check.
  const List<Ref<ComponentContainer>> parts =
      lina->MyClothingSpot->transform()->Child(0)->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive);
  ASSERT_EQ(parts.Count(), 2) << "the clothes and their pocket";
  for (Ref<ComponentContainer> part : parts) EXPECT_FALSE(part->IsSaved()) << part->NodeName();
}

}  // namespace
