#pragma once

#include "characters/CharacterFeatureAsset.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarSerializationManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

/// A location that holds the creator's manager, with the thirty slots, a small feature hub and a few swatches.
class CreatorWorld : public testing::Test {
 public:
  static constexpr int kSlots = 30;
  // The defaults that the manager gives a new character.
  static constexpr int kHead = 101, kHair = 1001, kOtherHair = 1002, kArm = 3001, kOtherArm = 3002, kLeg = 4001;
  static constexpr int kBabyArm = 3003, kBabyLeg = 4002, kWrinkles = 801, kFreckles = 901;
  static constexpr int kKidArm = 3004, kKidLeg = 4003, kKidTorso = 2021, kTorso = 2022;

 protected:
  CreatorWorld();
  /// Its features, slots and swatches go with it: the next test finds the package's.
  ~CreatorWorld() override;

  /// Enters the location, with more nodes and more of the manager's fields of the test's own.
  void Enter(Data::Array extraNodes = {}, Data::Map managerFields = {});
  static AvatarInterfaceManager& Manager() { return *AvatarInterfaceManager::Instance; }
  static AvatarSerializationManager& Avatars() { return AvatarSerializationManager::GetSharedInstance(); }
  static IDcomponent Slot(int index);
  static CharacterFeatureSet Front() { return Manager().GetFeatureSet(AgeSetting::None).CharacterFeatureSet; }
  /// An avatar of the slot, stored as the creator stores one.
  static AvatarFeatureSet Stored(int slot, int hairID);

  TestWorld world;
  List<Ref<AvatarColorSwatch>> swatches;
  List<Ref<Asset>> registered;
};
