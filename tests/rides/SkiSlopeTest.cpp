/*
 * Sends skiers down a polygon slope and checks who slides, how fast, and where each run ends. The
 * fixture builds the ground and the slope asleep, then wakes both. Skis makes an item with the
 * tags that decide whether and how it skis, and Land hands it to the slope, which from then on
 * lists it among its SkiingObjects. A run is over when the item has left that list, which is what
 * Slides reports.
 */
#include "engine/physics/Collider.h"
#include "objects/TagBehaviour.h"
#include "rides/SkiSlope.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A run down to the right: a steep stretch, a bump to fly off, and a flat stretch that ends at x 20, with the
/// ground beyond it.
class Slope : public Yard {
 protected:
  Slope() {
    const Ref<Node> ground = Asleep("Ground");
    ground->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {20, 1}; });
    // A box 20 wide and 1 high around this point reaches from x 20 to 40 with its top at 3, level
    // with the end of the slope.
    ground->SetLocalPosition({30, 2.5f, 0});
    end = ground->AddComponent<VudizSurface>();

    const Ref<Node> node = Asleep("Slope");
    node->AddComponent<PolygonCollider>([](PolygonCollider& polygon) {
      // The top runs from left to right through the first five points. Between x 10 and 11 it
      // climbs from 4 to 4.5, the only uphill edge; the last two points close the shape
      // underneath.
      polygon.Points = {{0, 10}, {10, 4}, {11, 4.5f}, {12, 3}, {20, 3}, {20, 0}, {0, 0}};
    });
    slope = node->AddComponent<SkiSlope>([&](SkiSlope& made) {
      made.SurfaceCollider.Type = VudizSurface::SurfaceType::SkiSlope;
      made.endSurface = ground;
    });
    ground->SetActive(true);
    node->SetActive(true);
    Frame::Step();
  }

  /// Half a unit wide, standing on its origin.
  Ref<Item> Skis(float x, float y, List<Tag> tags) {
    const Ref<Node> node = Asleep("Skis");
    node->SetLocalPosition({x, y, 0});
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.25f, 0}, {0.5f, 0.2f}));
    item->TagBehaviour = node->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& made) { made.Tags = tags; });
    node->SetActive(true);
    Frame::Step();
    return item;
  }

  /// Lets it land where it stands.
  void Land(Ref<Item> item) const { slope->OnObjectAttachedAndLanded(item); }

  bool Slides(Ref<Item> item) const {
    return std::ranges::any_of(slope->SkiingObjects(), [&](const auto& o) { return o.Skier == item; });
  }

  Ref<SkiSlope> slope;
  Ref<VudizSurface> end;
};

TEST_F(Slope, SkisSlideDownOverTheBumpAndComeToRestOnTheGroundBeyond) {
  // On the steep edge the height is 10 - 0.6x, so at x 2 it stands exactly on the surface at 8.8.
  const Ref<Item> skis = Skis(2, 8.8f, {Tag::CanUseSkiSlope});
  Land(skis);
  ASSERT_TRUE(Slides(skis));
  bool flew = false;
  for (int frame = 0; frame < 600 && Slides(skis); ++frame) {
    Frame::Step();
    const float x = skis->transform()->Position().x, y = skis->transform()->Position().y;
    // Behind the bump the surface falls by 1.5 for each unit: at x 11.5 it lies at 3.75, so only a
    // height above 3.8 counts as flying.
    if (x > 11 && x < 12 && y > 4.5f - (x - 11) * 1.5f + 0.05f) flew = true;
    ASSERT_LE(x, 20.01f) << "it brakes on the last edge";
  }
  EXPECT_TRUE(flew) << "it leaves the ground past the bump";
  EXPECT_FALSE(Slides(skis));
  EXPECT_EQ(skis->MovingToSurface, Ref<SurfaceCollider>(&end->SurfaceCollider));
  EXPECT_GT(skis->transform()->Position().x, 12);
}

TEST_F(Slope, WhatCannotSkiOrLandsUphillStaysWhereItLanded) {
  const Ref<Item> stone = Skis(2, 8.8f, {});
  // Halfway up the bump, on its surface: it has the tag to ski, but the edge rises to the right.
  const Ref<Item> uphill = Skis(10.5f, 4.25f, {Tag::CanUseSkiSlope});
  Land(stone);
  Land(uphill);
  Frame::Step(30);
  EXPECT_FALSE(Slides(stone));
  EXPECT_FALSE(Slides(uphill));
  EXPECT_FLOAT_EQ(stone->transform()->Position().x, 2);
  EXPECT_FLOAT_EQ(uphill->transform()->Position().x, 10.5f);
}

TEST_F(Slope, AFastScrollerStartsFiveTimesAsFastAndFallsWithLessGravity) {
  const Ref<Item> skis = Skis(2, 8.8f, {Tag::CanUseSkiSlope});
  const Ref<Item> sledge = Skis(2, 8.8f, {Tag::CanUseSkiSlope, Tag::FastScroller});
  Land(skis);
  Land(sledge);
  ASSERT_EQ(slope->SkiingObjects().Count(), 2);
  // These refer to entries inside the slope's list, in order of landing, so they are read before
  // any frame can change it.
  const auto& slow = slope->SkiingObjects()[0];
  const auto& fast = slope->SkiingObjects()[1];
  EXPECT_NEAR(fast.Speed, 5 * slow.Speed, 1e-3f);
  EXPECT_FLOAT_EQ(fast.GetGravityMod(), 0.75f);
  EXPECT_FLOAT_EQ(fast.GetDragMod(), 1);
}

TEST_F(Slope, ASwitchTurnedOnMidRunMakesAFastScrollerOfIt) {
  const Ref<Item> sledge = Skis(2, 8.8f, {Tag::CanUseSkiSlope, Tag::FastScrollerWhenTappableOn});
  sledge->Tappable.State = TappableObject::StateEnum::Off;
  Land(sledge);
  // A copy, since the entry's own speed changes with the next frame.
  const float speed = slope->SkiingObjects()[0].Speed;
  sledge->Tappable.State = TappableObject::StateEnum::On;
  Frame::Step();
  // The state is looked at during the run, not just at landing: within one frame the skier gains
  // most of the fast scroller's factor of five.
  EXPECT_GT(slope->SkiingObjects()[0].Speed, 4 * speed);
}

TEST_F(Slope, ARightwardRunThatFindsNoEdgeUnderItEndsThere) {
  const Ref<Item> skis = Skis(2, 8.8f, {Tag::CanUseSkiSlope});
  Land(skis);
  ASSERT_TRUE(Slides(skis));
  skis->transform()->SetPosition({25, 9, 0});  // Beyond the polygon.
  // Ticks the slope alone, so its handling of the missing edge is what ends the run and must leave
  // a finite position.
  slope->Tick();
  EXPECT_FALSE(Slides(skis));
  EXPECT_TRUE(std::isfinite(skis->transform()->Position().x));
  EXPECT_EQ(skis->MovingToSurface, Ref<SurfaceCollider>(&end->SurfaceCollider));
}

TEST_F(Slope, OneStillFlyingOverTheLastEdgeComesDownOnItBeforeItRests) {
  // On the flat last edge, a tenth of a unit before its end.
  const Ref<Item> sledge = Skis(19.9f, 3, {Tag::CanUseSkiSlope, Tag::FastScroller});
  Land(sledge);
  ASSERT_TRUE(Slides(sledge));
  // Two units above the edge. Slow movement across must not count as rest while it is still up
  // here.
  sledge->transform()->SetPosition({19.9f, 5, 0});  // As it flies in over the bump.
  Frame::Step();
  EXPECT_TRUE(Slides(sledge)) << "it hardly moves across, but it is in the air";
  for (int frame = 0; frame < 300 && Slides(sledge); ++frame) Frame::Step();
  EXPECT_FALSE(Slides(sledge));
  EXPECT_NEAR(sledge->transform()->Position().y, 3, 0.05f);
}

TEST_F(Slope, PickingASkierUpEndsItsRun) {
  const Ref<Item> skis = Skis(2, 8.8f, {Tag::CanUseSkiSlope});
  Land(skis);
  // Takes effect at once, with no frame in between.
  slope->OnDetachThing(skis);
  EXPECT_FALSE(Slides(skis));
}

}  // namespace
