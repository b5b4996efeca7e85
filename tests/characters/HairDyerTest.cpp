/*
 * Holds a dye bottle still over hair and checks when the hair takes the colour. Hair builds each
 * head, HoldStill alternates the dyer's calls with frames, and the test then reads the colour from
 * the spot itself. No node is moved, so the bottle overlaps whatever heads a test makes.
 */
#include "characters/CharacterFeatureAsset.h"
#include "characters/HairDyer.h"
#include "characters/HairSpot.h"
#include "frame/ResourcePackageGeneral.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr Color kPink{1, 0.5f, 0.5f};

/// A bottle of dye and the hair of two heads, all in one place.
class HairDyerTest : public testing::Test {
 protected:
  HairDyerTest() {
    Make<ResourcePackageGeneral>("Package");
    dyer.Enabled = true;
    dyer.DyeColor = kPink;
    dyer.timeToDye = 0.5f;
    dyer.HairDetectionArea = Make<CollisionArea>("Bottle");
  }

  Ref<HairSpot> Hair(const std::string& name) {
    Ref<Node> head = Node::Create(name);
    // The head sleeps while it is put together, so the spot wakes with its area and asset already
    // set.
    head->SetActive(false);
    Ref<CollisionArea> area = head->AddComponent<CollisionArea>();
    Ref<HairSpot> hair = head->AddComponent<HairSpot>([&](HairSpot& spot) {
      spot.Hairea = area;
      spot.hairAsset = Assets::Create<CharacterFeatureHairAsset>();
    });
    head->SetActive(true);
    return hair;
  }

  void HoldStill(float seconds) {
    for (float t = 0; t < seconds; t += Time::Delta()) {
      dyer.OnHold();
      dyer.Tick(Time::Delta());
      Frame::Step(1);
    }
  }

  TestWorld world;
  HairDyer dyer;
};

TEST_F(HairDyerTest, DyeHeldStillOverHairColoursItInTime) {
  Ref<HairSpot> hair = Hair("Lina");
  HoldStill(0.4f);
  EXPECT_NE(hair->CurrentColor, kPink);
  // With the 0.4 before, the hold now totals 0.6 seconds and passes the 0.5 of timeToDye.
  HoldStill(0.2f);
  EXPECT_EQ(hair->CurrentColor, kPink);
  EXPECT_EQ(hair->DyeType(), HairSpot::DyeTypeEnum::Real);
}

TEST_F(HairDyerTest, DyeOverTwoHairsDyesNeither) {
  Ref<HairSpot> first = Hair("Lina"), second = Hair("Omar");
  // Four times timeToDye, so a lack of time cannot be what spares the hair.
  HoldStill(2);
  EXPECT_NE(first->CurrentColor, kPink);
  EXPECT_NE(second->CurrentColor, kPink);
}

TEST_F(HairDyerTest, HairThatCannotBeDyedKeepsItsColour) {
  Ref<HairSpot> hair = Hair("Lina");
  hair->hairAsset->CanDye = false;
  dyer.IsActualDye = false;
  HoldStill(1);
  EXPECT_NE(hair->CurrentColor, kPink);
  hair->hairAsset->CanDye = true;
  HoldStill(1);
  EXPECT_EQ(hair->DyeType(), HairSpot::DyeTypeEnum::Washable);
}

}  // namespace
