#include "frame/BehaviourUpdater.h"
#include "tests/support/Support.h"

namespace {

/// Writes its node's name down at each managed tick, and may list another behaviour as it does.
class Ticking : public CountedBehaviour {
 public:
  static inline std::string heard;
  Ref<CountedBehaviour> ListOnTick;
  Ref<Ticking> WakeOnTick;
  bool RestAfterTick = false;

  void ManagedTick() override {
    heard += NodeName();
    if (ListOnTick) BehaviourUpdater::TickBehaviours.Add(std::exchange(ListOnTick, {}));
    if (WakeOnTick) std::exchange(WakeOnTick, {})->Wake();
    if (std::exchange(RestAfterTick, false)) Rest();
  }
  void ManagedLateTick() override { heard += "+" + NodeName(); }
};

class BehaviourUpdaterTest : public testing::Test {
 protected:
  BehaviourUpdaterTest() {
    Scenes::LoadNow("Empty", Data::Array());
    Make<BehaviourUpdater>("Updater");
  }
  ~BehaviourUpdaterTest() override {
    for (BehaviourList* list : {&BehaviourUpdater::TickBehaviours, &BehaviourUpdater::LateTickBehaviours}) {
      while (list->Count() > 0) list->Remove((*list)[0]);
    }
    Scenes::LoadNow("Empty", Data::Array());
  }

  static std::string HeardInAFrame() {
    Ticking::heard.clear();
    Frame::Step();
    return Ticking::heard;
  }
};

TEST_F(BehaviourUpdaterTest, HooksRunInListOrderAndOneListedMeanwhileRunsInThatPass) {
  const auto a = Make<Ticking>("a"), b = Make<Ticking>("b"), c = Make<Ticking>("c");
  for (const Ref<Ticking> listed : {b, a, b}) BehaviourUpdater::TickBehaviours.Add(listed);
  BehaviourUpdater::LateTickBehaviours.Add(c);
  a->ListOnTick = c;
  EXPECT_EQ(HeardInAFrame(), "babc+c");
  EXPECT_TRUE(BehaviourUpdater::TickBehaviours.Remove(b));
  EXPECT_EQ(HeardInAFrame(), "abc+c");
  EXPECT_FALSE(BehaviourUpdater::LateTickBehaviours.Remove(a));
}

TEST_F(BehaviourUpdaterTest, DestroyedBehavioursAreSkippedAndDroppedAndFreedOnesLeaveNothingBehind) {
  const auto a = Make<Ticking>("a"), b = Make<Ticking>("b"), c = Make<Ticking>("c");
  for (const Ref<Ticking> listed : {a, b, c, b}) BehaviourUpdater::TickBehaviours.Add(listed);
  DestroyNow(b->node());
  EXPECT_EQ(HeardInAFrame(), "ac");
  EXPECT_EQ(BehaviourUpdater::TickBehaviours.Count(), 2);
  EXPECT_FALSE(BehaviourUpdater::TickBehaviours.Contains(b));

  // Freed while still listed, where the loop has not seen it die.
  BehaviourUpdater::TickBehaviours.Add(c);
  DestroyNow(c->node());
  detail::Lifetime::TrimGraveyard(0);
  EXPECT_EQ(HeardInAFrame(), "a");
  EXPECT_EQ(BehaviourUpdater::TickBehaviours.Count(), 1);
  EXPECT_EQ(BehaviourUpdater::TickBehaviours[0], a);
}

TEST_F(BehaviourUpdaterTest, ARestingBehaviourIsPassedOverInItsPlacesUntilItIsWoken) {
  const auto a = Make<Ticking>("a"), b = Make<Ticking>("b"), c = Make<Ticking>("c");
  for (const Ref<Ticking> listed : {a, b, c, b}) BehaviourUpdater::TickBehaviours.Add(listed);
  BehaviourUpdater::LateTickBehaviours.Add(b);
  b->RestAfterTick = true;
  EXPECT_EQ(HeardInAFrame(), "abc");  // It rests from its own first entry on, in both lists.
  EXPECT_TRUE(b->IsResting());
  EXPECT_EQ(HeardInAFrame(), "ac");

  // Woken by one before it in the walk, it is called there in that walk, and keeps its places.
  a->WakeOnTick = b;
  EXPECT_EQ(HeardInAFrame(), "abcb+b");
  // Woken by one after it, it is called from the next entry on.
  b->RestAfterTick = true;
  HeardInAFrame();
  c->WakeOnTick = b;
  EXPECT_EQ(HeardInAFrame(), "acb+b");

  // Listed anew, it is awake; destroyed while resting, its entries are dropped, and freed, it leaves nothing.
  b->RestAfterTick = true;
  HeardInAFrame();
  BehaviourUpdater::LateTickBehaviours.Add(a);
  EXPECT_EQ(HeardInAFrame(), "ac+a");
  a->RestAfterTick = true;
  HeardInAFrame();
  DestroyNow(a->node());
  detail::Lifetime::TrimGraveyard(0);
  EXPECT_EQ(HeardInAFrame(), "c");
  EXPECT_EQ(BehaviourUpdater::TickBehaviours.Count(), 3);
  EXPECT_EQ(BehaviourUpdater::LateTickBehaviours.Count(), 1);
}

TEST_F(BehaviourUpdaterTest, AFreedOnesEntryIsDroppedEvenWhenItsRestingFlagPassedToAnotherThatRests) {
  const auto a = Make<Ticking>("a"), b = Make<Ticking>("b"), c = Make<Ticking>("c");
  for (const Ref<Ticking> listed : {a, b, c}) BehaviourUpdater::TickBehaviours.Add(listed);
  EXPECT_EQ(HeardInAFrame(), "abc");
  DestroyNow(b->node());
  detail::Lifetime::TrimGraveyard(0);
  // The newcomer may take the freed one's flag, and rests after its first tick.
  const auto d = Make<Ticking>("d");
  BehaviourUpdater::TickBehaviours.Add(d);
  d->RestAfterTick = true;
  EXPECT_EQ(HeardInAFrame(), "acd");
  EXPECT_EQ(HeardInAFrame(), "ac");
  ASSERT_EQ(BehaviourUpdater::TickBehaviours.Count(), 3);
  EXPECT_EQ(BehaviourUpdater::TickBehaviours[0], a);
  EXPECT_EQ(BehaviourUpdater::TickBehaviours[1], c);
  EXPECT_EQ(BehaviourUpdater::TickBehaviours[2], d);
  EXPECT_TRUE(BehaviourUpdater::TickBehaviours.Remove(c));
  EXPECT_EQ(HeardInAFrame(), "a");
  d->Wake();
  EXPECT_EQ(HeardInAFrame(), "ad");
}

}  // namespace
