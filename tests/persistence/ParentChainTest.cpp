/*
 * Builds small chains of parent records by hand, with no scene entered, and asks
 * PlaysetSceneSaveUtils what becomes of a thing whose parents are looked up by id. One test uses a
 * sound chain, cap to hat spot to character, which must leave the cap in place. The other closes
 * the chain into a ring, which must be reported as invalid and end in the trash. The location has
 * to be added before records are filed, since they go into that scene's dictionaries.
 */
#include "characters/Character.h"
#include "objects/Item.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

using ParentAction = PlaysetSceneSaveUtils::ParentRemovalAction;

const IDcomponent kMia{"Loft", 11}, kHatSpot{"Loft", 12}, kCap{"Loft", 13};

/// Mia, her hat spot and the cap she wears, filed as a read save files them: shipped and as left.
Shared<Item::SerializableItem> DressMia(SidewalkCategoryID category) {
  auto mia = MakeShared<Character::SerializableCharacter>();
  mia->serializableSaveState.IDComponent = kMia;
  mia->serializableSaveState.SideWalkCategory = category;
  // The spot's own record names no parent here: its tie to Mia is this entry, along with the cap's
  // parentBaseID.
  mia->Hierarchy.Add(kHatSpot);
  auto spot = MakeShared<ComponentContainer::SerializableInternalCC>();
  spot->serializableSaveState.IDComponent = kHatSpot;
  spot->serializableSaveState.SideWalkCategory = category;
  auto cap = MakeShared<Item::SerializableItem>();
  cap->serializableSaveState.IDComponent = kCap;
  cap->parentID = kHatSpot;
  cap->parentBaseID = kMia;
  for (bool original : {true, false}) {
    // The left state gets clones, so a change to one state's record does not alter the other's.
    // The returned cap is the one filed as shipped.
    for (Shared<SaveRecord> record : {Shared<SaveRecord>(mia), Shared<SaveRecord>(spot), Shared<SaveRecord>(cap)})
      SaveRecord::SelectSaveDict(original ? record : record->Clone(), PlaysetPlugin::GetPlaysetScene("Loft"), original,
                                 true);
  }
  return cap;
}

}  // namespace

TEST(ParentChain, WhatALocationsOwnCharacterWearsKeepsItsPlace) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  for (SidewalkCategoryID category : {SidewalkCategoryID::None, SidewalkCategoryID::Favourite}) {
    Shared<Item::SerializableItem> cap = DressMia(category);
    EXPECT_EQ(PlaysetSceneSaveUtils::ParentRemovedAction(cap, PlaysetPlugin::GetPlaysetScene("Loft"), false),
              ParentAction::NotRemoved)
        << EnumName(category);
  }
}

// A save file can say that two things each hang on the other: the walk up the parents must end all the same.
TEST(ParentChain, TwoThingsThatHangOnEachOtherEndTheWalk) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  Shared<PlaysetScene> loft = PlaysetPlugin::GetPlaysetScene("Loft");
  const IDcomponent kCup{"Loft", 21}, kSaucer{"Loft", 22};
  Shared<Item::SerializableItem> cup = MakeShared<Item::SerializableItem>(),
                                 saucer = MakeShared<Item::SerializableItem>();
  // Cup 21 names 22 and saucer 22 names 21, so a walk goes 21, 22, 21 and meets no root. The
  // tuples copy the shared pointers, not the records, so the writes reach cup and saucer.
  for (auto [record, id, parent] : {std::tuple(cup, kCup, kSaucer), std::tuple(saucer, kSaucer, kCup)}) {
    record->serializableSaveState.IDComponent = id;
    record->serializableSaveState.CurrentScene = "Loft";
    record->parentID = parent;
    record->parentBaseID = parent;
    loft->GetOrPopulateActiveStateDict().Set(id, record);
  }
  EXPECT_TRUE(PlaysetSceneSaveUtils::HasInvalidSceneInHierarchy(cup, loft->GetOrPopulateActiveStateDict(), true));
  EXPECT_EQ(PlaysetSceneSaveUtils::ParentRemovedAction(saucer, loft, false), ParentAction::Trash);
  EXPECT_EQ(PlaysetSceneSaveUtils::ParentRemovedAction(saucer, loft, true), ParentAction::Trash);
}
