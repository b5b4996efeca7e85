#include "objects/Item.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

// A damaged save can say that two things each lie on the other: asking whether either comes back must end.
TEST(ItemRecord, TwoThingsThatLieOnEachOtherDoNotSpawn) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  TestWorld::Enter("Loft");
  Shared<PlaysetScene> loft = PlaysetPlugin::GetPlaysetScene("Loft");
  const IDcomponent kCup{"Loft", 21}, kSaucer{"Loft", 22};
  auto cup = MakeShared<Item::SerializableItem>(), saucer = MakeShared<Item::SerializableItem>();
  for (auto [record, id, parent] : {std::tuple(cup, kCup, kSaucer), std::tuple(saucer, kSaucer, kCup)}) {
    record->serializableSaveState.IDComponent = id;
    record->serializableSaveState.CurrentScene = "Loft";
    record->serializableSaveState.Instantiated = true;
    record->IsTransferableBetweenLocations = true;
    record->SerializableDepthSort.SortingType = DepthSort::SortType::Base;
    record->parentID = parent;
    record->parentBaseID = parent;
    loft->GetOrPopulateActiveStateDict().Set(id, record);
  }
  EXPECT_FALSE(cup->ShouldSpawn());
  EXPECT_FALSE(saucer->ShouldSpawn());

  // One whose carrier lies on the floor comes back.
  saucer->parentID.reset();
  saucer->parentBaseID.reset();
  EXPECT_TRUE(cup->ShouldSpawn());
}

}  // namespace
