/*
 * Checks the row of walkers itself: their spacing, joining and leaving it, dragging it by a
 * walker, and which stored records are loaded or stand as silhouettes. Records go into the store
 * first; entering loads a chunk of them around a middle slot, and opening brings them into sight.
 * The tests compare three views of a walker that must agree: its place in the row, its slot in the
 * store and the scene its record names. Holding a walker claims the row through a static
 * reference, which tests that set it by hand must clear again.
 */
#include <set>

#include "engine/render/Camera.h"
#include "persistence/SceneFile.h"
#include "tests/creator/SidewalkWorld.h"

namespace {

using SidewalkRowTest = SidewalkWorld;

/// A finger held on the object long enough to lift it.
VTouch HoldOn(Ref<SidewalkObj> object) {
  VTouch touch;
  touch.Phase = TouchPhase::Stationary;
  touch.TouchId = 0;
  touch.Position = Camera::Main()->WorldToScreen(object->transform()->Position());
  // The pick has to come first, with the touch still down while the frames pass, since the hold is
  // measured from it.
  object->OnPick(touch, true);
  // The delay is turned into whole frames, which rounds down, and one frame more makes sure that
  // it has passed.
  Frame::Step(static_cast<int>(PlaysetObject::HOLD_DELAY * Time::kFramesPerSecond) + 1);
  object->OnHold(touch, true);
  return touch;
}

TEST_F(SidewalkRowTest, WalkersStandThreeAndAHalfApartAroundTheMiddle) {
  Enter();
  // Neighbours are 3.5 apart and the row is centred on 0, so it starts at minus 3.5 times half the
  // number of gaps: -1.75 for two walkers, -3.5 for three.
  const List<List<float>> placesByCount{{0}, {-1.75f, 1.75f}, {-3.5f, 0, 3.5f}};
  for (const List<float>& places : placesByCount) {
    while (Row().Count() < places.Count()) Row().Add(SpawnInLocation({0, 0}));
    // Adding to the list directly skips the usual way into the row, so the spacing has to be asked
    // for.
    Floor()->ReorganizeSidewalkObjs();
    EXPECT_EQ(Places(), places);
  }
}

TEST_F(SidewalkRowTest, OneDroppedBetweenTwoTakesTheMiddleSlotAndTheOthersMakeRoom) {
  Store(2);
  Store(1);
  Enter();
  Open();
  const List<Ref<SidewalkObj>> before = Row();
  ASSERT_EQ(before.Count(), 2);

  // Let go at the floor's middle, between the two that stand at -1.75 and 1.75, so it belongs at
  // index 1.
  Ref<Walker> dropped = SpawnInLocation({Floor()->transform()->Position().x, 4});
  dropped->PutCharacterInSideWalk(false, false);

  EXPECT_EQ(Row(), (List<Ref<SidewalkObj>>{before[0], dropped, before[1]}));
  EXPECT_EQ(Places(), (List<float>{-3.5f, 0, 3.5f}));
  EXPECT_EQ((List<int>{SlotOf(Row()[0]), SlotOf(Row()[1]), SlotOf(Row()[2])}), (List<int>{0, 1, 2}));
  EXPECT_TRUE(dropped->IsOnSideWalk);
  EXPECT_EQ(dropped->MySICC()->serializableSaveState.CurrentScene, PlaysetPlugin::SIDE_WALK);
  // Being put into the row does not count as selecting the walker; letting go of it in the
  // location does.
  EXPECT_EQ(dropped->selectedEvents, 0);
}

TEST_F(SidewalkRowTest, OneLiftedOutLeavesTheStoreAndTheRowClosesUp) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  Ref<Walker> lifted = InRow(0);

  lifted->DragOutsideSidewalk(VTouch());

  EXPECT_FALSE(Row().Contains(lifted));
  EXPECT_EQ(Places(), (List<float>{-1.75f, 1.75f}));
  // A slot of -1 means that the record is no longer in the sidewalk's store. The others are
  // numbered afresh without a gap.
  EXPECT_EQ(SlotOf(lifted), -1);
  EXPECT_EQ(lifted->MySICC()->serializableSaveState.CurrentScene, PlaysetPlugin::CurrentSceneName());
  EXPECT_EQ((List<int>{SlotOf(Row()[0]), SlotOf(Row()[1])}), (List<int>{0, 1}));
  EXPECT_EQ(VimoSerialization::Instance()->SidewalkObjSICCsInSidewalkCount(), 2);

  lifted->MiddleOnRelease(VTouch());  // Let go high above the row.
  EXPECT_EQ(lifted->selectedEvents, 1);
}

TEST_F(SidewalkRowTest, LiftingOutWhileClosedReSpacesNothing) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  // While the sidewalk is closed the walkers are not lined up at their row places, so there is no
  // gap to close.
  const List<float> places = Places();

  InRow(1)->DragOutsideSidewalk(VTouch());

  EXPECT_EQ(Places(), (List<float>{places[0], places[2]}));
}

TEST_F(SidewalkRowTest, ClosingSendsEachToTheNearerEdgeJustBeyondIt) {
  for (int i = 0; i < 4; ++i) Store(i);
  Enter();
  Open();
  // Puts the walkers at their final places at once, -5.25, -1.75, 1.75 and 5.25, so that the
  // nearer edge is clear for each: two go left and two go right.
  for (Ref<SidewalkObj> object : Row()) object->transform()->SetLocalPosition(WithZ(object->sidewalkPosition));

  Close();

  // The exits are at ±10, and each walker reaches half a unit from its middle.
  EXPECT_EQ(Places(), (List<float>{-10.5f, -10.5f, 10.5f, 10.5f}));
}

TEST_F(SidewalkRowTest, ReleasedBelowTheScreenItJoinsTheOpenRowEvenAwayFromTheStrip) {
  Store(1);
  Enter();
  Open();
  // Three units under the lower edge of the screen, and at a height where the strip itself is not
  // touched.
  const float belowScreen = Camera::Main()->ViewportToWorld({0.5f, 0, 0}).y - 3;
  Ref<Walker> walker = SpawnInLocation({0, belowScreen});

  EXPECT_TRUE(walker->MiddleOnRelease(VTouch()));
  EXPECT_TRUE(Row().Contains(walker));

  Close();
  Ref<Walker> another = SpawnInLocation({0, belowScreen});
  // The same spot with the sidewalk closed: the release is not taken by the row, and the walker
  // stays in the location.
  EXPECT_FALSE(another->MiddleOnRelease(VTouch()));
}

TEST_F(SidewalkRowTest, HeldInTheOpenRowItDragsTheRowUnlessTheRowIsTakenOrClosed) {
  struct Case {
    bool open, anotherDrags, dragsRow;
  };
  // Only a free, open row is dragged. In the other two cases the hold lifts the walker out, which
  // is why the same flag also answers whether it is still in the row.
  for (Case c : List<Case>{{true, false, true}, {true, true, false}, {false, false, false}}) {
    for (int i = 0; i < 3; ++i) Store(i);
    Enter();
    if (c.open) Open();
    if (c.anotherDrags) SidewalkObj::SidewalkObjControllingSideWalk = InRow(2);
    Ref<Walker> held = InRow(0);

    HoldOn(held);

    EXPECT_EQ(held->ControlsSidewalk(), c.dragsRow) << c.open << c.anotherDrags;
    EXPECT_EQ(Row().Contains(held), c.dragsRow) << c.open << c.anotherDrags;
    // Static, so it would outlive this round and make the row look taken in the next one.
    SidewalkObj::SidewalkObjControllingSideWalk = nullptr;
  }
}

TEST_F(SidewalkRowTest, LetGoAfterDraggingTheRowItFallsBackIntoItWithoutBeingSelected) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  Ref<Walker> held = InRow(1);
  VTouch touch = HoldOn(held);
  ASSERT_TRUE(held->ControlsSidewalk());

  touch.Phase = TouchPhase::Ended;
  held->OnRelease(touch, true);

  EXPECT_FALSE(held->ControlsSidewalk());
  // Both views of the claim must be cleared. A reference left behind would keep later holds from
  // dragging the row and block a switch of category.
  EXPECT_FALSE(SidewalkObj::SidewalkObjControllingSideWalk);
  EXPECT_TRUE(Row().Contains(held));
  EXPECT_EQ(held->selectedEvents, 0);
}

TEST_F(SidewalkRowTest, AFingerThatLeavesTheStripUpwardsTakesTheDraggingWalkerOut) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  Ref<Walker> held = InRow(1);
  VTouch touch = HoldOn(held);
  ASSERT_TRUE(held->ControlsSidewalk());

  touch.Phase = TouchPhase::Moved;
  // The strip lies around a height of -2, so a finger at -1.5 has moved sideways but not left it.
  touch.Position = Camera::Main()->WorldToScreen({held->transform()->Position().x + 1, -1.5f, 0});
  held->OnMove(touch, true);
  EXPECT_TRUE(held->ControlsSidewalk());  // Still over the strip.

  // At a height of 2 the finger is above the strip, and the drag of the row turns into lifting the
  // walker out.
  touch.Position = Camera::Main()->WorldToScreen({held->transform()->Position().x, 2, 0});
  held->OnMove(touch, true);
  EXPECT_FALSE(held->ControlsSidewalk());
  EXPECT_FALSE(Row().Contains(held));
  EXPECT_EQ(Row().Count(), 2);
}

TEST_F(SidewalkRowTest, RecordsSpawnOnlyInTheLoadedChunkAndTheLaterPlayedComeFirst) {
  Shared<Walker::SerializableWalker> early = Store(1), late = Store(2), alsoLate = Store(2);
  // A negative result sorts first, so the later played record comes before the earlier one, and
  // equal times compare as equal.
  EXPECT_LT(late->CompareTo(*early), 0);
  EXPECT_GT(early->CompareTo(*late), 0);
  EXPECT_EQ(late->CompareTo(*alsoLate), 0);

  VimoSerialization::Instance()->ChunkIndex = -3;  // With five slots, the chunk reaches slot 1.
  // The chunk covers -3 to 1. Slot -1 falls within those numbers but stands for a record outside
  // the store, so it must not spawn.
  const List<std::pair<int, bool>> spawnsBySlot{{-1, false}, {0, true}, {1, true}, {2, false}};
  for (auto [slot, spawns] : spawnsBySlot) {
    early->SidewalkIndex = slot;
    EXPECT_EQ(early->ShouldSpawn(), spawns) << slot;
  }
}

TEST_F(SidewalkRowTest, ASavedRecordKeepsTheFieldsOfTheRecordsBelowIt) {
  Shared<Walker::SerializableWalker> record = Store(1);
  record->xLocalPos = 2.5f;
  record->Touched = true;
  record->SidewalkIndex = 3;

  // Read back as plain save records, so the cast below succeeds only if the concrete type was
  // written too.
  const List<Shared<SaveRecord>> read = SceneFile::Decode(SceneFile::Encode({record}, 0));

  ASSERT_EQ(read.Count(), 1);
  auto copy = read[0].As<Walker::SerializableWalker>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->xLocalPos, 2.5f);
  EXPECT_TRUE(copy->Touched);
  EXPECT_EQ(copy->serializableSaveState.SideWalkCategory, SidewalkCategoryID::Adults);
}

TEST_F(SidewalkRowTest, SilhouettesStandForAChunkOfTheUnloadedOnEachSide) {
  for (int i = 0; i < 20; ++i) Store(i);
  Enter();

  // Slots 8 to 12 are loaded, out of 0 to 19.
  EXPECT_EQ(Floor()->leftSilhouettes.Count(), 5);
  // Eight are unloaded on the left and seven on the right, yet each side shows just five.
  EXPECT_EQ(Floor()->rightSilhouettes.Count(), 5);
  // Nearest first, from the exits at ±10 outwards.
  EXPECT_EQ(Floor()->leftSilhouettes[0]->SidewalkPosition, -10);
  // Each further silhouette stands another 3.5 outwards, the same distance as between walkers.
  EXPECT_EQ(Floor()->leftSilhouettes[1]->SidewalkPosition, -13.5f);
  EXPECT_EQ(Floor()->rightSilhouettes[0]->SidewalkPosition, 10);

  Open();  // They peek in.
  // Opening draws both sides in by 1.5, from 10 to 8.5.
  EXPECT_EQ(Floor()->leftSilhouettes[0]->SidewalkPosition, -8.5f);
  EXPECT_EQ(Floor()->rightSilhouettes[0]->SidewalkPosition, 8.5f);
}

TEST_F(SidewalkRowTest, NoSilhouettesStandBeyondTheEndsOfTheStore) {
  for (int i = 0; i < 4; ++i) Store(i);
  Enter();
  EXPECT_TRUE(Floor()->leftSilhouettes.Empty());
  EXPECT_TRUE(Floor()->rightSilhouettes.Empty());
}

TEST_F(SidewalkRowTest, WhenThePoolRunsOutFewerSilhouettesStand) {
  for (int i = 0; i < 30; ++i) Store(i);
  Enter();  // The pools were made for chunks of five: ten adults.
  // Widened only after entering: the pools keep their size while the wider screen asks for larger
  // chunks.
  Screen::Set({.Width = 2340, .Height = 1080});

  // Fills the sides again by hand, as a routine that needs a frame to run.
  Floor()->StartCountedRoutine(Floor()->PopulateSilhouettes());
  Frame::Step();

  // The sum is checked because the sides share what the pool holds; how they divide it is left
  // open.
  EXPECT_EQ(Floor()->leftSilhouettes.Count() + Floor()->rightSilhouettes.Count(), 10);
}

// Eleven on a screen of 16:9: seven stand, the one played with last among them in the middle, and paging either way
// brings the others.
TEST_F(SidewalkRowTest, ElevenOnAWideScreenShowSevenAndPageToTheRest) {
  // Set before entering, since the width of the screen decides how many are loaded.
  Screen::Set({.Width = 1280, .Height = 720});
  for (int i = 0; i < 11; ++i) Store(i);
  Enter();
  ASSERT_EQ(Row().Count(), 7);
  // Each record was stored with its own time, so the time serves as the walker's identity across
  // pages, where the objects themselves may be replaced.
  auto played = [](Ref<SidewalkObj> object) { return object->MySICC().As<Walker::SerializableWalker>()->Played; };
  std::set<double> seen;
  for (Ref<SidewalkObj> object : Row()) seen.insert(played(object));
  Ref<SidewalkObj> latest = *std::ranges::max_element(Row(), {}, played);
  const int latestPlace = static_cast<int>(std::ranges::find(Row(), latest) - Row().begin());
  // Index 3 is the middle of seven; the tolerance lets it stand at 2 to 4.
  EXPECT_NEAR(latestPlace, 3, 1) << "the latest played stands near the middle";

  // One page to the right, then two to the left: the first comes back and the second goes on to
  // the other side.
  for (auto page :
       {&VimoSerialization::GetRightChunk, &VimoSerialization::GetLeftChunk, &VimoSerialization::GetLeftChunk}) {
    (VimoSerialization::Instance().Get()->*page)();
    Frame::Step(60);
    for (Ref<SidewalkObj> object : Row()) seen.insert(played(object));
  }
  // The set gathers all pages, so eleven distinct times mean that nobody is skipped between them.
  EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
