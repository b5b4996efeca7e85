/*
 * Checks how a wall of gift shelves is laid out from the stored gifts, and how a single shelf puts
 * its things away and brings them back. The fixture builds a pool and a manager; most tests then
 * store opened gifts, let the manager rebuild shelfSaveDatas and compare the result as one line of
 * text. The gift store and monthToShelfCount are reached through static members, not through the
 * wall, so a test clears the count by hand to stand for a new visit.
 */
#include "objects/ComponentContainer.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/GiftShelfBehaviour.h"
#include "online/gifts/GiftShelfManager.h"
#include "tests/puzzles/Yard.h"

namespace {

using GiftState = GiftSaveState::GiftState;

/// A wall with a pool, and the gift store emptied.
class GiftShelves : public Yard {
 protected:
  GiftShelves() {
    GiftSerializationManager::LoadSaveData();
    // The node stays asleep until poolParent is set, so the manager already has its pool when it
    // is switched on.
    const Ref<Node> node = Asleep("Wall");
    pool = Make<ComponentContainer>("Pool", node);
    wall = node->AddComponent<GiftShelfManager>([&](GiftShelfManager& manager) { manager.poolParent = pool; });
    node->SetActive(true);
  }

  static void Store(const std::string& id, GiftDate date, bool reset) {
    GiftSerializationManager::SaveGift(id, GiftState::Opened, date, reset);
  }

  /// Each shelf as "year-month/index", plain ones as their year.
  std::string Shelves() const {
    std::string text;
    for (const Shared<GiftShelfSaveData>& shelf : wall->shelfSaveDatas) {
      text += text.empty() ? "" : " ";
      text += shelf->IsNeutral ? std::to_string(shelf->Date.Year)
                               : fmt::format("{}-{}/{}", shelf->Date.Year, shelf->Date.Month, shelf->ShelfMonthIndex);
    }
    return text;
  }

  Ref<ComponentContainer> pool;
  Ref<GiftShelfManager> wall;
};

// Plain shelves carry negative years that follow their place on the wall: two month shelves take
// the first two places, so the plain ones left are -3, -4 and -5.
TEST_F(GiftShelves, MonthsComeLatestFirstAndPlainShelvesMakeUpFive) {
  wall->RefreshShelfOrderByGiftSaveData();
  EXPECT_EQ(Shelves(), "-1 -2 -3 -4 -5");
  EXPECT_EQ(wall->numNonNeutralShelves, 0);

  wall->shelfSaveDatas = {};
  for (int day : {3, 9, 20}) Store(fmt::format("March_2003{:02}", day), {2020, 3, day}, false);
  for (int day : {1, 2}) Store(fmt::format("April_2004{:02}", day), {2020, 4, day}, false);
  wall->RefreshShelfOrderByGiftSaveData();
  EXPECT_EQ(Shelves(), "2020-4/0 2020-3/0 -3 -4 -5");
  EXPECT_EQ(wall->numNonNeutralShelves, 2);
}

TEST_F(GiftShelves, AMonthOfManyGiftsGetsAFurtherShelfThatShowsTheRest) {
  // Nine gifts are one more than a shelf takes, as the next test shows with eight, so May gets the
  // indices 0 and 1 and three plain shelves remain.
  for (int day = 1; day <= 9; ++day) Store(fmt::format("May_2005{:02}", day), {2020, 5, day}, true);
  wall->RefreshShelfOrderByGiftSaveData();
  EXPECT_EQ(Shelves(), "2020-5/1 2020-5/0 -3 -4 -5");  // Equal months keep no order among themselves.
}

TEST_F(GiftShelves, AShelfMadeOnALaterVisitComesAfterThoseTheMonthHas) {
  for (int day = 1; day <= 8; ++day) Store(fmt::format("May_2005{:02}", day), {2020, 5, day}, true);
  wall->RefreshShelfOrderByGiftSaveData();
  // With the static count gone, the next index has to come from the shelves already saved.
  // Counting from zero again would give May a second shelf 0.
  GiftShelfManager::monthToShelfCount = {};
  ASSERT_EQ(Shelves(), "2020-5/0 -2 -3 -4 -5");
  for (int day = 1; day <= 8; ++day) GiftSerializationManager::MarkGiftAsActive(fmt::format("May_2005{:02}", day));

  // The next visit: a ninth gift of May waits, and the month's shelf is full.
  Store("May_200530", {2020, 5, 30}, true);
  wall->RefreshShelfOrderByGiftSaveData();
  EXPECT_EQ(Shelves(), "2020-5/1 2020-5/0 -3 -4 -5");
}

// Three gifts over four visits must still reserve 3 slots. Reserving them anew each time would
// reach 12, more than one shelf takes.
TEST_F(GiftShelves, GiftsWaitingUnseenTakeNoMoreSlotsAtEveryVisit) {
  for (int day = 1; day <= 3; ++day) Store(fmt::format("May_2005{:02}", day), {2020, 5, day}, true);
  for (int visit = 0; visit < 4; ++visit) {
    wall->RefreshShelfOrderByGiftSaveData();
    GiftShelfManager::monthToShelfCount = {};
  }
  EXPECT_EQ(Shelves(), "2020-5/0 -2 -3 -4 -5");
  EXPECT_EQ(wall->shelfSaveDatas[0]->ReservedGiftSlots, 3);
}

TEST_F(GiftShelves, ClosingAClosedShelfKeepsWhereItsThingsStood) {
  const Ref<Node> node = Asleep("Shelf", wall->transform());
  const Ref<Node> items = Node::Create("Items", node);
  const Ref<GiftShelfBehaviour> shelf =
      node->AddComponent<GiftShelfBehaviour>([&](GiftShelfBehaviour& behaviour) { behaviour.objectParent = items; });
  node->SetActive(true);
  const Ref<ComponentContainer> cup = Make<ComponentContainer>("Cup", items);
  cup->MySaveState.MyID = {"Yard", 7};
  cup->MySaveState.ignoreSerialize = false;  // As a thing of the location is.
  cup->transform()->SetLocalPosition({1.5f, 0.25f, 0});

  auto record = MakeShared<GiftShelfSaveData>();
  // Both closes below follow this one Open, and the second must not replace the recorded cup with
  // an empty list.
  shelf->Open(record, {});
  shelf->Close(/*pauseSaving=*/true);   // A save while the app goes to the background...
  shelf->Close(/*pauseSaving=*/false);  // ...and leaving, before the shelf opened again.
  ASSERT_EQ(record->Items.Count(), 1);
  EXPECT_EQ(record->Items[0].UniqueID, (IDcomponent{"Yard", 7}));
  EXPECT_EQ(record->Items[0].LocalPosition, (Vec2{1.5f, 0.25f}));
  EXPECT_EQ(cup->transform()->Parent(), pool->transform());
  EXPECT_FALSE(cup->node()->IsActiveSelf());

  // The record names the cup by its id while the cup itself lies switched off in the pool. The
  // pool is refreshed first, so that Open can find the cup there and put it back where it stood.
  wall->RefreshObjectPool();
  shelf->Open(record, {});
  EXPECT_EQ(cup->transform()->Parent(), items);
  EXPECT_TRUE(cup->node()->IsActiveSelf());
  EXPECT_EQ(cup->transform()->LocalPosition().x, 1.5f);
}

// With six shelves the indices run from 0 to 5, so one step past either end comes out at the
// other.
TEST_F(GiftShelves, IndicesWrapRoundTheWallOneStepAtATime) {
  EXPECT_EQ(GiftShelfManager::WrapIndex(6, 6), 0);
  EXPECT_EQ(GiftShelfManager::WrapIndex(-1, 6), 5);
  EXPECT_EQ(GiftShelfManager::WrapIndex(3, 6), 3);
}

}  // namespace
