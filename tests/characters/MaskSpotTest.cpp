/*
 * Checks how masks worn on a face decide whether hair and ears show, and how far the hat above is
 * lifted. A mask is built with its own setting, attached through its depth sorter, and the spot
 * then answers from counters of what the worn masks hide. Because these are counts, masks can
 * overlap and come off in either order. A frame is stepped after each change before anything is
 * read.
 */
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "tests/characters/ExpectedErrors.h"
#include "tests/support/TestWorld.h"

namespace {

using Shows = AttachableComponent::ThingsToShow;

/// A head with a mask spot, and above it the hat spot that masks lift.
class MaskSpotTest : public testing::Test {
 protected:
  MaskSpotTest() {
    Make<ResourcePackageGeneral>("Package");
    Ref<Node> head = Node::Create("Head");
    Ref<Node> top = Node::Create("HatSpot", head);
    // The hat rests at 2 and the mask spot lies at 1. A raised hat is expected at 1 plus the raise
    // value, so the lift is measured from the mask spot, not from the hat's resting height.
    top->SetLocalPosition({0, 2, 0});
    top->AddComponent<CollisionArea>();
    hat = top->AddComponent<HatSpot>();
    Ref<Node> face = Node::Create("MaskSpot", head);
    face->SetActive(false);
    face->SetLocalPosition({0, 1, 0});
    face->AddComponent<CollisionArea>();
    // The hat is handed over while the face is still inactive, so the spot has it when it wakes.
    spot = face->AddComponent<MaskSpot>([&](MaskSpot& spot) { spot.HatSpotToRaise = hat->transform(); });
    face->SetActive(true);
    Frame::Step(1);
  }

  Ref<Item> Mask(const std::string& name, Shows shows) {
    Ref<Node> node = Node::Create(name);
    node->SetActive(false);
    Ref<CollisionArea> area = node->AddComponent<CollisionArea>();
    Ref<Item> mask = node->AddComponent<Item>([&](Item& item) {
      item.DepthSorting.SortingType = DepthSort::SortType::Base;
      item.DepthSorting.SortArea = area;
      item.VudizCollisionDetector.GroundCollisionBox = area;
      item.Attachable.AttachDetectionArea = area;
      item.Attachable.AttachToFace = true;
      item.Attachable.ShowWhenMaskIsOn = shows;
      item.ScaleComponent.ScaleTransform = Node::Create("Drawing", node);
    });
    node->SetActive(true);
    Frame::Step(1);
    return mask;
  }

  void PutOn(Ref<Item> mask) {
    mask->DepthSorting.AttachToParentDepthSorter(spot->transform());
    Frame::Step(1);
  }
  void TakeOff(Ref<Item> mask) {
    mask->DepthSorting.DetachFromParentDepthSorter();
    Frame::Step(1);
  }
  float HatY() const { return hat->transform()->LocalPosition().y; }

  ExpectedErrors errors;  // Outlives the world, whose end may log errors too.
  TestWorld world;
  Ref<HatSpot> hat;
  Ref<MaskSpot> spot;
};

TEST_F(MaskSpotTest, TheHatStaysRaisedWhileAnyMaskCoversTheHair) {
  // The first mask hides hair and ears, the second only hair. Worn together they count 2 for hair
  // and 1 for ears; without the first, 1 and 0 remain, so ears show but the hat stays up.
  Ref<Item> first = Mask("Bag", Shows::Nothing), second = Mask("Helmet", Shows::Ears);
  PutOn(first);
  PutOn(second);
  EXPECT_FLOAT_EQ(HatY(), 1 + MaskSpot::HAT_SPOT_RAISE_VALUE);
  EXPECT_EQ(spot->GetThingsToShowFromCounters(), Shows::Nothing);
  EXPECT_EQ(spot->GetCurrentMask(), first);

  TakeOff(first);
  EXPECT_FLOAT_EQ(HatY(), 1 + MaskSpot::HAT_SPOT_RAISE_VALUE);
  EXPECT_EQ(spot->GetThingsToShowFromCounters(), Shows::Ears);
  // The second mask is still worn, but it does not become the current one when the first leaves.
  EXPECT_FALSE(spot->GetCurrentMask());

  TakeOff(second);
  EXPECT_FLOAT_EQ(HatY(), 2);
  EXPECT_EQ(spot->GetThingsToShowFromCounters(), Shows::Both);
}

TEST_F(MaskSpotTest, WhatAMaskShowsDecidesWhatItHides) {
  const std::pair<Shows, Shows> cases[] = {{Shows::Both, Shows::Both},
                                           {Shows::Hair, Shows::Hair},
                                           {Shows::Ears, Shows::Ears},
                                           {Shows::Nothing, Shows::Nothing}};
  for (const auto& [mask, shown] : cases) {
    Ref<Item> worn = Mask("Mask", mask);
    PutOn(worn);
    EXPECT_EQ(spot->GetThingsToShowFromCounters(), shown);
    // Only hidden hair lifts the hat; hiding the ears alone leaves it at 2.
    EXPECT_FLOAT_EQ(HatY(), mask == Shows::Both || mask == Shows::Hair ? 2 : 1 + MaskSpot::HAT_SPOT_RAISE_VALUE);
    TakeOff(worn);
  }
}

TEST_F(MaskSpotTest, CountersNeverFallBelowNothing) {
  Ref<Item> stray = Mask("Stray", Shows::Nothing);
  LogCapture log;
  // This mask was never put on. If the counters went down to -1, the next mask would only bring
  // them back to 0 and seem to hide nothing.
  spot->RemoveMask(stray);
  EXPECT_TRUE(log.Contains("Hair hiding counter is out of sync, something is awry!"));
  EXPECT_TRUE(log.Contains("Ears hiding counter is out of sync, something is awry!"));
  PutOn(Mask("Bag", Shows::Nothing));
  EXPECT_EQ(spot->GetThingsToShowFromCounters(), Shows::Nothing);

  // The bag is still attached here, so the reset clears the counters and lowers the hat without a
  // mask being taken off.
  spot->Reset();
  EXPECT_EQ(spot->GetThingsToShowFromCounters(), Shows::Both);
  EXPECT_FLOAT_EQ(HatY(), 2);
}

}  // namespace
