/*
 * Checks how a floor reuses a limited number of stain slots and at what size it keeps its stains.
 * Floor builds the receiver, optionally with stains already in place as after loading, and the
 * tests add or scrub stains and compare slot numbers in list order.
 */
#include "objects/StainMaker.h"
#include "placement/CollisionArea.h"
#include "tests/support/Support.h"

namespace {

/// A floor that keeps three stains, each twice the size it is made at.
Ref<StainMaker> Floor(List<Decals::Decal> loaded = {}) {
  const auto node = Node::Create("Floor");
  const auto surface = node->AddComponent<ComponentContainer>();
  const auto floor = node->AddComponent<StainMaker>([&](StainMaker& made) {
    made.StainSurface = surface;
    made.StainReceiver.MaxStains = 3;
    made.StainReceiver.StainSize = 2;
    // Loaded stains are put in the list directly and do not pass through AddStain.
    made.StainReceiver.PlacedDecals = std::move(loaded);
  });
  Frame::Step(2);
  return floor;
}

Decals::Decal Stain(float x) {
  Decals::Decal decal;
  decal.position = {x, 0, 0};
  decal.color = Color(1, 0, 0, 0.8f);
  decal.size = {0, 0, 0.5f, 0.25f};
  return decal;
}

List<int> Slots(const StainMaker& floor) {
  List<int> slots;
  for (const Decals::Decal& decal : floor.StainReceiver.PlacedDecals) slots.Add(decal.index);
  return slots;
}

TEST(StainReceiver, ANewStainTakesTheEntryOfTheSlotItReusesWhateverWasScrubbedBefore) {
  const auto floor = Floor();
  // The stains lie four units apart and are 0.5 * 2 = 1 wide, so a sponge at the origin reaches
  // only the first.
  for (float x : {0.f, 4.f, 8.f}) floor->StainReceiver.AddStain(Stain(x));
  const auto sponge = Make<CollisionArea>("Sponge");
  for (int i = 0; i < 30; ++i) floor->StainReceiver.Scrub(sponge);  // Rubs the first away.
  ASSERT_EQ(Slots(*floor), (List<int>{1, 2}));

  floor->StainReceiver.AddStain(Stain(12));  // Its quad wraps round to the first.
  EXPECT_EQ(Slots(*floor), (List<int>{1, 2, 0}));
  // Slot 1 is next and still in use by the stain at x = 4. Its entry is overwritten in place, so
  // the order of slots stays the same and entry 0 now lies at 16.
  floor->StainReceiver.AddStain(Stain(16));  // And the next replaces the oldest.
  EXPECT_EQ(Slots(*floor), (List<int>{1, 2, 0}));
  EXPECT_EQ(floor->StainReceiver.PlacedDecals[0].position.x, 16);
}

TEST(StainReceiver, LoadedStainsComeBackAtTheSizeTheyWereSaved) {
  Decals::Decal saved = Stain(0);
  // This is already the doubled size. Doubling it again on loading would give 2 by 1.
  saved.size = {0, 0, 1, 0.5f};
  const auto floor = Floor({saved});
  ASSERT_EQ(floor->StainReceiver.PlacedDecals.Count(), 1);
  EXPECT_EQ(floor->StainReceiver.PlacedDecals[0].size.width, 1);
  EXPECT_EQ(floor->StainReceiver.PlacedDecals[0].size.height, 0.5f);
}

}  // namespace
