#include "engine/storage/Files.h"
#include "persistence/FilePaths.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace new_build {
namespace {

const IDcomponent kTable{"Loft", 1}, kShelf{"Loft", 2};

/// A loft that ships a table and a shelf, which the child has visited: the table was moved.
Shared<PlaysetScene> VisitedLoft(TestWorld& world) {
  Shared<PlaysetScene> loft =
      world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", kTable, {6, -2}, "VudizSurface"),
                                            TestWorld::Prop("Shelf", kShelf, {-6, -2}, "VudizSurface")});
  TestWorld::Enter("Loft");
  Scenes::FindNode("Table")->SetPosition({4, -2, 0});
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  return loft;
}

/// Rewrites the loft's save with its records changed.
void ChangeSave(const std::function<void(List<Shared<SaveRecord>>&)>& change) {
  const std::filesystem::path file = FilePaths::ActiveStatePathForScene("Loft");
  List<Shared<SaveRecord>> records = SceneFile::Decode(Files::Read(file));
  change(records);
  Files::WriteAtomically(file, SceneFile::Encode(records, 2));
}

int CountIn(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace

// A build that adds a fixed object finds saves without its record: it takes the record that the location ships, and
// the rest loads as the child left it.
TEST(NewBuild, AFixedObjectWithoutARecordTakesItsShippedOne) {
  TestWorld world;
  VisitedLoft(world);
  ChangeSave([](List<Shared<SaveRecord>>& records) {
    ASSERT_EQ(records.RemoveIf([](const Shared<SaveRecord>& record) { return record->ID() == kShelf; }), 1);
  });

  world.Restart();
  LogCapture log;
  TestWorld::Enter("Loft");
  EXPECT_EQ(log.errors, std::vector<std::string>());
  EXPECT_EQ(CountIn(log.warnings, "takes the one that the location ships"), 1);
  EXPECT_EQ(Scenes::FindNode("Shelf")->Position().x, -6);
  EXPECT_EQ(Scenes::FindNode("Table")->Position().x, 4);

  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  world.Restart();
  LogCapture again;
  TestWorld::Enter("Loft");
  EXPECT_TRUE(again.warnings.empty()) << "the record was saved, and is read the next time";
}

// A build that removes a fixed object finds its record in saves: the record is dropped, and the rest loads.
TEST(NewBuild, ARecordOfAnObjectThatIsNoLongerShippedIsDropped) {
  const IDcomponent removed{"Loft", 9};
  TestWorld world;
  VisitedLoft(world);
  ChangeSave([&](List<Shared<SaveRecord>>& records) {
    auto shelf = std::ranges::find_if(records, [](const Shared<SaveRecord>& each) { return each->ID() == kShelf; });
    ASSERT_NE(shelf, records.end());
    Shared<SaveRecord> gone = (*shelf)->Clone();
    gone->serializableSaveState.IDComponent = removed;
    records.Add(gone);
  });

  world.Restart();
  LogCapture log;
  TestWorld::Enter("Loft");
  EXPECT_EQ(log.errors, std::vector<std::string>());
  EXPECT_EQ(CountIn(log.warnings, "is no longer shipped"), 1);
  EXPECT_FALSE(PlaysetPlugin::GetPlaysetScene("Loft")->GetOrPopulateActiveStateDict().Contains(removed));
  EXPECT_EQ(Scenes::FindNode("Table")->Position().x, 4);
}

// With the preferences lost, the counter of ids for things made in play is taken from the copy that the metadata
// keeps, before any location is read, and raised by every save that is read.
TEST(NewBuild, TheIdCounterOutlivesLostPreferences) {
  TestWorld world;
  Shared<PlaysetScene> loft = VisitedLoft(world);
  Shared<SaveRecord> made = loft->GetOrPopulateOriginalStateDict().GetOr(kShelf)->Clone();
  made->serializableSaveState.IDComponent = VimoSerialization::GetNewInstantiatedID();
  made->serializableSaveState.Instantiated = true;
  const uint32_t id = made->ID().SceneID;
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);

  for (const bool readLoft : {false, true}) {
    SCOPED_TRACE(readLoft ? "after the loft is read" : "at start");
    Files::Disk().Remove(Files::DataFolder() / "preferences.json");
    if (readLoft) {
      Files::Disk().Remove(FilePaths::GetSaveMetaDataPath());  // Only the saves tell now.
      ChangeSave([&](List<Shared<SaveRecord>>& records) { records.Add(made); });
    }
    world.Restart();
    if (readLoft) PlaysetPlugin::GetPlaysetScene("Loft")->GetOrPopulateActiveStateDict();
    EXPECT_GT(VimoSerialization::GetNewInstantiatedID().SceneID, id);
  }
}

}  // namespace new_build
