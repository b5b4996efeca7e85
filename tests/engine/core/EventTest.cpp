/*
 * Has probes subscribe to an event through Bell and compares the rings that they note in the
 * shared list `heard`, in the order of the calls. Subscribers are removed, destroyed or cleared,
 * between raises and in the midst of one, to see who still rings. Two tests do without Bell: one
 * nests a raise and frees the event from a handler, the other collects the answers of a Query.
 */
#include "tests/engine/core/Probe.h"

namespace {

struct Bell {
  Event<const std::string&> rung;

  Ref<Probe> Subscribe(const char* name) {
    Ref<Probe> probe = Make<Probe>(name);
    rung.Add(probe, &Probe::Hear);
    return probe;
  }
  std::vector<std::string> Ring() {
    TakeHeard();
    rung.Raise("ring");
    // Drops hooks such as "joins.create" that fire during the raise itself; earlier notes went
    // with the TakeHeard above.
    std::erase_if(heard, [](const std::string& note) { return !note.ends_with("ring"); });
    return TakeHeard();
  }
};

}  // namespace

TEST(Events, DuplicatesAreRemovedOneAtATime) {
  Bell bell;
  Ref<Probe> a = bell.Subscribe("a");
  bell.Subscribe("b");
  bell.rung.Add(a, &Probe::Hear);
  EXPECT_THAT(bell.Ring(), ElementsAre("a.ring", "b.ring", "a.ring"));
  // Takes the later of the two entries for a: had the first one gone, b would ring before a.
  bell.rung.Remove(a, &Probe::Hear);
  EXPECT_THAT(bell.Ring(), ElementsAre("a.ring", "b.ring"));
  // The second pass finds no entry of a left, and must leave b alone.
  for (int i = 0; i < 2; ++i) bell.rung.Remove(a, &Probe::Hear);
  EXPECT_THAT(bell.Ring(), ElementsAre("b.ring"));
}

TEST(Events, AListKeepsItsOrderAsItsFirstGoesAndTheLapsedAreSweptOut) {
  Bell bell;
  std::vector<Ref<Probe>> probes;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) probes.push_back(bell.Subscribe(name));
  bell.rung.Remove(probes[0], &Probe::Hear);
  EXPECT_THAT(bell.Ring(), ElementsAre("b.ring", "c.ring", "d.ring", "e.ring", "f.ring", "g.ring", "h.ring"));
  // "i" comes to a list of eight, and sweeps out the three whose owners went, the first among them.
  bell.Subscribe("a");
  for (int dead : {1, 3, 7}) DestroyNow(probes[dead]->node());
  EmptyGraveyard();
  bell.Subscribe("i");
  EXPECT_THAT(bell.Ring(), ElementsAre("c.ring", "e.ring", "f.ring", "g.ring", "a.ring", "i.ring"));
  for (int left : {2, 4, 5, 6}) bell.rung.Remove(probes[left], &Probe::Hear);
  EXPECT_THAT(bell.Ring(), ElementsAre("a.ring", "i.ring"));
  EXPECT_FALSE(bell.rung.Empty());
  bell.rung.Clear();
  EXPECT_TRUE(bell.rung.Empty());
  bell.Subscribe("j");
  EXPECT_THAT(bell.Ring(), ElementsAre("j.ring"));
}

TEST(Events, ARaiseWalksASnapshotButSkipsTheDead) {
  Bell bell;
  Ref<Probe> a = bell.Subscribe("a"), leaves = bell.Subscribe("leaves"), dies = bell.Subscribe("dies");
  // Runs while the list is walked: leaves is removed but still in the snapshot, joins comes too
  // late for it, and dies is passed over though nobody removed it.
  a->on["ring"] = [&] {
    bell.rung.Remove(leaves, &Probe::Hear);
    bell.Subscribe("joins");
    DestroyNow(dies->node());
    DestroyNow(a->node());
  };
  EXPECT_THAT(bell.Ring(), ElementsAre("a.ring", "leaves.ring"));
  EmptyGraveyard();
  EXPECT_THAT(bell.Ring(), ElementsAre("joins.ring"));
}

TEST(Events, AHandlerMayRaiseAgainOrFreeTheEvent) {
  auto event = std::make_unique<Event<int>>();
  std::vector<int> depths;
  // Raise(0) nests Raise(1), in which this handler frees the event; both walks must still reach
  // the second handler, the inner one first, hence 1, 0.
  event->Add([&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
  event->Add([&](int depth) { depths.push_back(depth); });
  event->Raise(0);
  EXPECT_THAT(depths, ElementsAre(1, 0));
}

TEST(Events, AQueryCollectsTheAnswersOfLiveOwners) {
  Query<int, int> query;
  Ref<Probe> owner = Make<Probe>();
  query.Add(owner, [](int n) { return n + 1; });
  query.Add([](int n) { return n * 2; });
  EXPECT_EQ(query.Collect(5), List<int>({6, 10}));
  DestroyNow(owner);
  EXPECT_EQ(query.Collect(5), List<int>({10}));
}
