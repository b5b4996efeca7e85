/*
 * Pins down what a Ref tells about a dead object, when the graveyard frees it, and in which order
 * behaviours hear their hooks. A destroyed object first tests false while its memory can still be
 * read; once the graveyard lets go of it, dereferencing throws. The hook tests mostly give a Probe
 * a function to run in one hook, step the frame and compare the shared list `heard`, using
 * TakeHeard to discard what was noted before.
 */
#include "tests/engine/core/Probe.h"

namespace {

// Sits inside Door as a member, so that a Ref to a part of a behaviour can be seen to die with the
// whole.
struct Handle : Object {
  int turns = 0;
};

class Door : public Behaviour {
 public:
  Handle handle;
};

class EarlyProbe : public Probe {};

}  // namespace

EXECUTION_ORDER(EarlyProbe, -10);

// Holds even for a type that is declared but not defined; copying a Ref therefore runs no code of
// its own and changes no count.
static_assert(std::is_trivially_copyable_v<Ref<class NeverDefined>>);

TEST(Lifetime, ADestroyedObjectTestsFalseStaysReadableAndThenExpires) {
  Ref<Door> door = Make<Door>();
  Ref<Handle> handle = &door->handle;
  handle->turns = 3;
  // Destroy waits for the frame to step, unlike DestroyNow, so the door still tests true on the
  // next line.
  Destroy(door->node());
  EXPECT_TRUE(door);
  Frame::Step();
  EXPECT_FALSE(door);
  EXPECT_FALSE(handle);
  // A Ref to a dead object and one that was not set both test false; IsUnset tells them apart.
  EXPECT_FALSE(door.IsUnset());
  EXPECT_EQ(handle->turns, 3);

  EmptyGraveyard();
  // Should the new door take over the freed memory, the old Ref must still not pass for it.
  Ref<Door> successor = Make<Door>();
  EXPECT_FALSE(door);
  EXPECT_NE(door, successor);
  EXPECT_THROW(*handle, Fault);
  EXPECT_THROW(*Ref<Door>(), Fault);
}

TEST(Lifetime, TheGraveyardIsBounded) {
  for (int i = 0; i < 10000; ++i) Destroy(Node::Create("Doomed"));
  Frame::Step();
  // More than half of the ten thousand nodes must have been freed by now, with no call to
  // EmptyGraveyard.
  EXPECT_LT(detail::Lifetime::GraveyardSize(), 5000u);
}

// A place where a few things die now and then, as on a screen that plays for hours, frees them as it goes, and does
// not wait for the graveyard to fill up.
TEST(Lifetime, TheFewDeadOfAQuietPlaceAreFreedAfterAWhile) {
  EmptyGraveyard();
  Ref<Handle> first, last;
  for (int second = 0; second < 600; ++second) {
    const Ref<Door> door = Make<Door>();
    last = &door->handle;
    last->turns = second;
    if (second == 0) first = last;
    Destroy(door->node());
    Frame::StepSeconds(1);
  }
  EXPECT_LE(detail::Lifetime::GraveyardSize(), 2u * 10);  // A node and its door for each of the last ten seconds.
  EXPECT_EQ(last->turns, 599);                            // The latest dead are still readable,
  EXPECT_THROW(*first, Fault);                            // and the first are gone.
}

TEST(Lifetime, ContainersThrowInsteadOfMisbehaving) {
  List<int> list{1, 2, 3};
  Table<std::string, int> table{{"b", 1}, {"a", 2}, {"c", 3}};
  EXPECT_THROW(list[3], Fault);
  EXPECT_THROW(list[-1], Fault);
  EXPECT_THROW(for (int item : list) list.Remove(item), Fault);
  EXPECT_THROW(table["z"], Fault);
  EXPECT_THROW(table.Add("a", 0), Fault);
  EXPECT_THROW(*Shared<int>(), Fault);
  // Set leaves an existing key in its place, while Remove and then Add put it at the end: b, a, c
  // becomes b, c, a.
  table.Set("b", 9);
  table.Remove("a");
  table.Add("a", 0);
  EXPECT_EQ(table.Keys(), List<std::string>({"b", "c", "a"}));
}

TEST(Hooks, TheHierarchyIsIntactWhileATreeIsDestroyed) {
  Ref<Probe> parent = Make<Probe>("parent"), child = Make<Probe>("child", parent->node());
  std::string path;
  // Runs after "parent.destroyed", when the path must still lead through the parent.
  child->on["destroyed"] = [&] { path = child->node()->Path(); };
  // The child destroyed here deactivates at once, but its destroyed hook waits until the parent
  // has had its own. The late probe, made during the teardown, still goes down with the tree.
  parent->on["deactivate"] = [&] { Make<Probe>("late", parent->node()), DestroyNow(child->node()); };
  TakeHeard();
  DestroyNow(parent->node());
  EXPECT_THAT(heard, ElementsAre("parent.deactivate", "late.create", "late.activate", "child.deactivate",
                                 "parent.destroyed", "child.destroyed", "late.deactivate", "late.destroyed"));
  EXPECT_EQ(path, "parent/child");
  EXPECT_TRUE(Scenes::Roots().Empty());
}

// Asked in turn, in any order, in two lists by turns, and after the list changed, a node tells where it stands.
TEST(Hooks, ANodeTellsItsPlaceAmongItsSiblingsHoweverItIsAsked) {
  const Ref<Node> top = Node::Create("top");
  std::vector<Ref<Node>> tops{top}, children;
  for (int i = 0; i < 5; ++i) tops.push_back(Node::Create(fmt::format("top{}", i)));
  for (int i = 0; i < 4; ++i) children.push_back(Node::Create(fmt::format("child{}", i), top));
  // The number of roots that stood before this test, and so the index of top, which is tops[0].
  const int roots = static_cast<int>(Scenes::Roots().Count()) - static_cast<int>(tops.size());
  for (const std::vector<int>& order : {std::vector{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 5, 3, 1}}) {
    for (const int i : order) {
      EXPECT_EQ(tops[i]->SiblingIndex(), roots + i);
      if (i < 4) EXPECT_EQ(children[i]->SiblingIndex(), i);
    }
  }
  EXPECT_EQ(tops[4]->SiblingIndex(), roots + 4);
  // The order becomes 4, 0, 1, 2, 3, 5: tops[3] shifts to place 4, while tops[5] stays at 5. The
  // index was asked for just before, so an answer remembered from then would be out of date.
  tops[4]->SetSiblingIndex(roots);
  EXPECT_EQ(tops[4]->SiblingIndex(), roots);
  EXPECT_EQ(tops[5]->SiblingIndex(), roots + 5);
  EXPECT_EQ(tops[3]->SiblingIndex(), roots + 4);
  DestroyNow(children[1]);
  EXPECT_EQ(children[3]->SiblingIndex(), 2);
  EXPECT_EQ(children[0]->SiblingIndex(), 0);
}

TEST(Hooks, CreationWaitsForTheNodeAndActivationForTheFlagToo) {
  Ref<Node> top = Node::Create("top");
  top->SetActive(false);
  Ref<Probe> probe = Make<Probe>("a", top);
  probe->SetEnabled(false);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // As a root the node is active, so create fires; the probe's own flag still holds back activate.
  probe->node()->SetParent({});
  EXPECT_THAT(TakeHeard(), ElementsAre("a.create"));
  probe->SetEnabled(true);
  Frame::Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("a.activate", "a.first", "a.tick", "a.late"));
  probe->node()->SetParent(top);
  Frame::Step();
  // Under the inactive top the probe sat out a whole frame; waking it repeats activate, but
  // neither create nor first.
  top->SetActive(true);
  Frame::Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("a.deactivate", "a.activate", "a.tick", "a.late"));
}

TEST(Hooks, ExecutionOrderHoldsAndWhatIsMadeMidFrameStartsInThatFrame) {
  Ref<Probe> plain = Make<Probe>("plain");
  // Made second, yet it goes before plain in the first, tick and late passes, by its order of -10.
  Make<EarlyProbe>("early");
  // The new probe gets no tick in this frame, but does get its first and late hooks.
  plain->on["tick"] = [] { Make<Probe>("new"); };
  TakeHeard();
  Frame::Step();
  EXPECT_THAT(heard, ElementsAre("early.first", "plain.first", "early.tick", "plain.tick", "new.create", "new.activate",
                                 "new.first", "early.late", "plain.late", "new.late"));
}

TEST(Hooks, AnExceptionEndsOnlyItsOwnHook) {
  Make<Probe>("bad")->on["tick"] = [] { throw Fault("boom"); };
  Make<Probe>("good");
  LogCapture log;
  Frame::Step();
  EXPECT_THAT(heard, testing::IsSupersetOf({"good.tick", "bad.late"}));
  EXPECT_THAT(log.errors, ElementsAre("boom (in Probe on bad)"));
}

TEST(Hooks, ABehaviourDestroyedDuringAPassIsSkipped) {
  Ref<Probe> first = Make<Probe>("first"), second = Make<Probe>("second");
  Make<Probe>("third");
  Frame::Step();
  // The second probe would tick next and must be passed over, while the third still has its turn.
  first->on["tick"] = [&] { DestroyNow(second), DestroyNow(first->node()); };
  Frame::Step();
  EmptyGraveyard();
  TakeHeard();
  Frame::Step();
  EXPECT_THAT(heard, ElementsAre("third.tick", "third.late"));
}

TEST(Hooks, ShuttingDownPausesAndQuitsBeforeAnyDestruction) {
  Make<Probe>("a");
  Make<Probe>("kept")->node()->KeepAcrossScenes();
  TakeHeard();
  App::Shutdown();
  // Pause and then quit reach both probes before the first teardown, and the kept node goes last.
  EXPECT_THAT(heard, ElementsAre("a.pause", "kept.pause", "a.quit", "kept.quit", "a.deactivate", "a.destroyed",
                                 "kept.deactivate", "kept.destroyed"));
}

TEST(Hooks, FrameTimeIsPositiveAndCapped) {
  Frame::Run();
  EXPECT_GT(Time::Delta(), 0);
  Time::Advance(30);
  Frame::Run();
  // The thirty seconds count in full for Real, while the delta of the frame stops at a tenth.
  EXPECT_LE(Time::Delta(), 0.1f);
  EXPECT_NEAR(Time::Real(), 30, 1e-6);
}
