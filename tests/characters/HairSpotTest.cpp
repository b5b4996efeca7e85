/*
 * Checks how a hair spot changes colour, rinses under a tap, takes a haircut and migrates old save
 * records. The fixture wakes one head and one tap that overlap; tests dye the hair, switch the tap
 * and drive the rinse frame by frame. The haircut and migration tests instead register a hub of
 * hair assets, which has to be in place before the spot or record looks one up.
 */
#include "characters/CharacterFeatureHub.h"
#include "characters/HairDyer.h"
#include "characters/HairSpot.h"
#include "food/LiquidSource.h"
#include "frame/ResourcePackageGeneral.h"
#include "tests/characters/ExpectedErrors.h"
#include "tests/support/TestWorld.h"

namespace {

using Dye = HairSpot::DyeTypeEnum;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Hair on a head of its own, and a tap whose water can reach it.
class HairSpotTest : public testing::Test {
 protected:
  HairSpotTest() {
    package = Make<ResourcePackageGeneral>("Package");
    package->Pfx_HairCleaning = Node::Create("Rinse");
    package->Pfx_SparklePoofQuick = Node::Create("Poof");
    Ref<Node> head = Node::Create("Hair");
    head->SetActive(false);
    Ref<CollisionArea> area = head->AddComponent<CollisionArea>();
    hair = head->AddComponent<HairSpot>([&](HairSpot& spot) { spot.Hairea = area; });
    head->SetActive(true);

    Ref<Node> spout = Node::Create("Tap");
    spout->SetActive(false);
    Ref<CollisionArea> stream = spout->AddComponent<CollisionArea>();
    tap = spout->AddComponent<LiquidSource>([&](LiquidSource& source) {
      source.ContainerArea = stream;
      source.LiquidComponent.ClearAmount = 1;
    });
    spout->SetActive(true);
    Frame::Step(1);
  }

  /// Changes the colour after the lock of the last change has passed.
  void Dye(Color color, Dye type) {
    Frame::StepSeconds(HairDyer::TIME_TO_CLEAN_DYE / 4);
    hair->ChangeColor(color, type, false, false);
  }
  void RinseFor(float seconds) {
    for (float t = 0; t < seconds; t += Time::Delta()) {
      // Cleaning is asked for anew before each frame; the rinse gathers its time over these
      // repeated calls.
      hair->TryCleanHair();
      Frame::Step(1);
    }
  }

  ExpectedErrors errors;
  TestWorld world;
  Ref<ResourcePackageGeneral> package;
  Ref<HairSpot> hair;
  Ref<LiquidSource> tap;
};

TEST_F(HairSpotTest, AColourChangeLocksTheHairForHalfASecondUnlessItOnlyReapplies) {
  Dye(kRed, Dye::Real);
  hair->ChangeColor(kBlue, Dye::Real, false, false);
  EXPECT_EQ(hair->CurrentColor, kRed);
  // The last argument marks a mere reapplication, which gets through while red's lock is still
  // running.
  hair->ChangeColor(kBlue, Dye::Real, false, true);
  EXPECT_EQ(hair->CurrentColor, kBlue);
  Dye(kGreen, Dye::Washable);
  EXPECT_EQ(hair->CurrentColor, kGreen);
  EXPECT_EQ(hair->DyeType(), Dye::Washable);
}

TEST_F(HairSpotTest, RunningWaterRinsesWashableDyesBackToTheRealOneBeneath) {
  Dye(kRed, Dye::Real);
  Dye(kGreen, Dye::Washable);
  // Two washable colours lie over the red, yet the rinse goes from blue straight to red: green is
  // not a layer to come back to.
  Dye(kBlue, Dye::Washable);
  RinseFor(3);
  EXPECT_EQ(hair->CurrentColor, kBlue) << "the tap is off";

  tap->IsTurnedOn = true;
  RinseFor(HairDyer::TIME_TO_CLEAN_DYE - 0.1f);
  EXPECT_EQ(hair->CurrentColor, kBlue);
  // Together the two rinses last TIME_TO_CLEAN_DYE plus 0.1 seconds, so the change must fall
  // within 0.1 seconds either side of that time.
  RinseFor(0.2f);
  EXPECT_EQ(hair->CurrentColor, kRed);
  EXPECT_EQ(hair->DyeType(), Dye::Real);
  RinseFor(3);
  EXPECT_EQ(hair->CurrentColor, kRed) << "real dye stays";
}

TEST_F(HairSpotTest, ARinseThatLeavesTheWaterNeverFinishes) {
  Dye(kRed, Dye::Washable);
  tap->IsTurnedOn = true;
  RinseFor(1);
  // The short break is enough to end the rinse for good: 3 more seconds of water leave the red in
  // place.
  tap->IsTurnedOn = false;
  RinseFor(0.1f);
  tap->IsTurnedOn = true;
  RinseFor(3);
  EXPECT_EQ(hair->CurrentColor, kRed);
}

TEST_F(HairSpotTest, AHaircutChosenByItsStyleAndPlaceIsWornAsTheSpotsOwn) {
  Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
  for (const char* name : {"Crazy000", "Crazy001", "Long000"}) {
    Ref<CharacterFeatureHairAsset> haircut = Assets::Create<CharacterFeatureHairAsset>();
    haircut->Name = name;
    // Count is read before the haircut is added, so the IDs run 1, 2, 3.
    haircut->ID = hub->items.Count() + 1;
    hub->items.Add(haircut);
  }
  Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);
  errors.Expect("couldn't find base depth sorter of Hair");  // This head is no character's, to sort with.

  hair->ChangeHairByIndex(HairManager::Style::Crazy, 1, false, true);

  EXPECT_EQ(hair->hairAsset, hub->items[1]);
  EXPECT_EQ(hair->HaircutStyle, HairManager::Style::Crazy);
  EXPECT_EQ(hair->HaircutIndex, 1);
}

TEST(HairSpotRecord, OldSavesTakeTheShippedHairWhereItWasNumberedOneTooLow) {
  Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
  for (int number : {77, 79, 80, 81, 82}) {
    Ref<CharacterFeatureHairAsset> hair = Assets::Create<CharacterFeatureHairAsset>();
    hair->Name = fmt::format("Long{:03}", number);
    hair->ID = 1000 + number;
    hub->items.Add(hair);
  }
  Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);

  const std::tuple<int, int, int, int> cases[] = {
      {8, 79, 80, 80}, {8, 80, 81, 81}, {8, 81, 82, 81}, {8, 77, 77, 77}, {9, 79, 80, 79}};
  for (const auto& [version, saved, shipped, migrated] : cases) {
    auto active = MakeShared<HairSpot::SerializableHairSpot>(), original = MakeShared<HairSpot::SerializableHairSpot>();
    active->HairAssetID = 1000 + saved;
    original->HairAssetID = 1000 + shipped;
    // The table holds the active record under its own ID; the shipped one is handed over
    // separately.
    ComponentContainer::SerializableInternalCC::StateTable state{{active->ID(), active}};
    active->Migrate(version, original, nullptr, state);
    EXPECT_EQ(active->HairAssetID, 1000 + migrated) << saved << " beside " << shipped;
  }
}

}  // namespace
