/*
 * Checks how the pavement follows a finger and where it comes to rest. The strip and the floor are
 * separate nodes that have to move as one, so the tests place or compare both. A release either
 * springs the row back within its range or, if silhouettes wait on the side that was pulled in,
 * brings in the next page. Some tests raise touches through the parser, others set the position
 * and call the release directly, and then step long enough for the spring or the page to finish.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "tests/creator/SidewalkWorld.h"

namespace {

class SidewalkDragTest : public SidewalkWorld {
 protected:
  /// Lets go of the pavement dragged to `x`, and waits until it has come to rest.
  static void ReleaseAt(float x) {
    // Both nodes are moved, as a real drag would do; moving the strip alone would pull the walkers
    // and the pavement apart.
    for (Ref<engine::Node> moved : {Strip()->transform(), Floor()->transform()}) moved->SetLocalPosition({x, -2, 0});
    Strip()->OnRelease(VTouch(), true);
    StepSeconds(6);
  }
  static float StripX() { return Strip()->transform()->LocalPosition().x; }

  /// Drops walkers from the location into the row until it holds `count`.
  void FillRow(int count) {
    while (Row().Count() < count) SpawnInLocation({0, 0})->PutCharacterInSideWalk(false, false);
  }
};

TEST_F(SidewalkDragTest, LetGoTheRowSpringsBackWithinItsRange) {
  struct Case {
    int walkers;
    float releasedAt, restsAt;
  };
  // With eight, it may be 2.5 off the middle; with fewer, it always goes back.
  const List<Case> cases{{3, 2, 0}, {3, -3, 0}, {8, 3, 2.5f}, {8, -3, -2.5f}, {8, 2, 2}};
  Store(1);
  Enter();
  Open();
  // The cases must run from fewer walkers to more, because FillRow only ever adds.
  for (const Case& c : cases) {
    FillRow(c.walkers);
    ReleaseAt(c.releasedAt);
    EXPECT_NEAR(StripX(), c.restsAt, 0.001f) << c.walkers << " walkers, released at " << c.releasedAt;
    EXPECT_EQ(Floor()->transform()->LocalPosition().x, StripX());
  }
}

TEST_F(SidewalkDragTest, AFingerOnThePavementDragsTheRowAlong) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  VTouch touch;
  touch.TouchId = 0;
  touch.Phase = TouchPhase::Began;
  touch.Position = Camera::Main()->WorldToScreen({1, -2, 0});
  Strip()->GetTouchParser()->OnPick.Raise(touch, true);
  touch.Phase = TouchPhase::Moved;
  // From 1 to -2 the finger covers three units to the left, and the row has to follow by the same
  // -3.
  touch.Position = Camera::Main()->WorldToScreen({-2, -2, 0});
  Strip()->GetTouchParser()->OnMove.Raise(touch, true);
  Frame::Step();

  EXPECT_TRUE(Strip()->IsDraggingSidewalk());
  EXPECT_NEAR(StripX(), -3, 0.01f);
  EXPECT_NEAR(Floor()->transform()->LocalPosition().x, -3, 0.01f);
  EXPECT_TRUE(Controller()->TouchLocked());

  touch.Phase = TouchPhase::Ended;
  Strip()->GetTouchParser()->OnRelease.Raise(touch, true);
  StepSeconds(6);
  EXPECT_NEAR(StripX(), 0, 0.001f);
}

TEST_F(SidewalkDragTest, ThePavementNeverEndsHoweverFarItIsDragged) {
  Store(1);
  Enter();
  Open();
  const float screenLeft = Camera::Main()->ViewportToWorld({0, 0, 0}).x;
  const float screenRight = Camera::Main()->ViewportToWorld({1, 0, 0}).x;
  // A hundred steps of half a unit go 50 units to the left, then 50 back to the right, so tiles
  // have to wrap at both ends.
  for (float x : {-0.5f, 0.5f}) {
    for (int step = 0; step < 100; ++step) {
      Strip()->transform()->SetLocalPosition(Strip()->transform()->LocalPosition() + Vec3{x, 0, 0});
      Strip()->UpdateWrapping();
      List<float> starts;
      for (Ref<engine::Node> tile : Strip()->Tiles) starts.Add(tile->Position().x);
      // The list itself must stay in order from left to right, since the checks below take its
      // first and last tiles for the outermost ones.
      ASSERT_TRUE(std::ranges::is_sorted(starts)) << step;
      ASSERT_LE(starts.First(), screenLeft) << step;
      ASSERT_GE(starts.Last() + kTileWidth, screenRight) << step;
      // Tiles may overlap but never leave a gap: each starts no later than the one before it ends.
      for (int i = 1; i < starts.Count(); ++i) ASSERT_LE(starts[i], starts[i - 1] + kTileWidth) << step;
    }
  }
}

TEST_F(SidewalkDragTest, DraggedFarTowardsAnEndOfTheStoreItSpringsBack) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  // Far enough to turn a page if someone waited on the left, but all three are already loaded.
  ReleaseAt(4);
  EXPECT_FALSE(Strip()->IsSwitchingChunk());
  EXPECT_NEAR(StripX(), 0, 0.001f);
}

TEST_F(SidewalkDragTest, DraggedFarTowardsSilhouettesTheNextPageComesIn) {
  for (int i = 0; i < 11; ++i) Store(i);
  Enter();
  Open();
  // Slots 0 to 2 are unloaded and stand as the three silhouettes on the left.
  ASSERT_EQ(SlotOf(Row().First()), 3);
  ASSERT_EQ(Floor()->leftSilhouettes.Count(), 3);

  Strip()->transform()->SetLocalPosition({4, -2, 0});
  Strip()->OnRelease(VTouch(), true);
  EXPECT_TRUE(Controller()->TouchLocked());
  StepSeconds(2);

  EXPECT_FALSE(Strip()->IsSwitchingChunk());
  ASSERT_EQ(Row().Count(), 3);
  EXPECT_EQ((List<int>{SlotOf(Row()[0]), SlotOf(Row()[1]), SlotOf(Row()[2])}), (List<int>{0, 1, 2}));
  EXPECT_TRUE(Floor()->leftSilhouettes.Empty());
  // Slots 3 to 10 are now unloaded on the right, eight in all, but a side shows no more than a
  // chunk of five.
  EXPECT_EQ(Floor()->rightSilhouettes.Count(), 5);
}

TEST_F(SidewalkDragTest, APageSwitchWithNobodyWaitingOnThatSideEndsAtOnce) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  LogCapture log;

  // Asks for the page directly, past the check that a release makes. The switch has to report the
  // missing silhouette once and let go of its lock, or the sidewalk would stay locked.
  Strip()->DragInNewChunk(true);
  StepSeconds(3);

  EXPECT_EQ(log.errors, (std::vector<std::string>{"No silhouette! goingRight:True"}));
  EXPECT_FALSE(Strip()->IsSwitchingChunk());
  EXPECT_FALSE(Controller()->TouchLocked());
  EXPECT_NEAR(StripX(), 0, 0.001f);
}

TEST_F(SidewalkDragTest, TheLastOneInSightLiftedOutBringsInThePageWithMore) {
  for (int i = 0; i < 6; ++i) Store(i);
  Enter();
  Open();
  // Slots 1 to 5 are loaded, and slot 0 stands as a silhouette on the left.
  while (Row().Count() > 1) InRow(0)->DragOutsideSidewalk(VTouch());
  EXPECT_FALSE(Strip()->IsSwitchingChunk());

  InRow(0)->DragOutsideSidewalk(VTouch());

  EXPECT_TRUE(Strip()->IsSwitchingChunk());
  StepSeconds(2);
  // Slot 0, the one that stood as a silhouette, is the only one left to come in.
  EXPECT_EQ(Row().Count(), 1);
}

}  // namespace
