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

/// Saves the loft as it is left, and enters it again in the next run.
std::vector<std::string> WarningsOfTheNextVisit(TestWorld& world) {
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  world.Restart();
  LogCapture log;
  TestWorld::Enter("Loft");
  return log.warnings;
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

  EXPECT_TRUE(WarningsOfTheNextVisit(world).empty()) << "the record was saved, and is read the next time";
}

// A build that adds a part to a fixed object, here a drawer to a shelf, finds saves whose record of the shelf lists
// no such part: the shelf takes its shipped parts, and no save is set aside.
TEST(NewBuild, AFixedObjectWithANewPartTakesItsShippedParts) {
  const IDcomponent drawer{"Loft", 3};
  TestWorld world;
  Data shelf = TestWorld::Prop("Shelf", kShelf, {-6, -2}, "VudizSurface");
  Data container = Data::Map{{"class", "ComponentContainer"},
                             {"MySaveState", Data::Map{{"MyID", ToData(drawer)}}},
                             {"DepthSorting", Data::Map{{"SortingType", "Internal"}}}};
  shelf.Set("children", Data::Array{Data::Map{{"name", "Drawer"}, {"components", Data::Array{container}}}});
  world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", kTable, {6, -2}, "VudizSurface"), shelf});
  TestWorld::Enter("Loft");
  Scenes::FindNode("Table")->SetPosition({4, -2, 0});
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  ChangeSave([&](List<Shared<SaveRecord>>& records) {
    ASSERT_EQ(records.RemoveIf([&](const Shared<SaveRecord>& record) { return record->ID() == drawer; }), 1);
    for (const Shared<SaveRecord>& record : records) {
      if (record->ID() == kShelf) ASSERT_EQ(record.As<BaseRecord>()->Hierarchy.Remove(drawer), true);
    }
  });

  world.Restart();
  LogCapture log;
  TestWorld::Enter("Loft");
  EXPECT_EQ(log.errors, std::vector<std::string>());
  EXPECT_FALSE(Files::Disk().FolderExists(Files::DataFolder() / "damaged"));
  EXPECT_EQ(Scenes::FindNode("Table")->Position().x, 4);
  EXPECT_TRUE(WarningsOfTheNextVisit(world).empty()) << "the shelf's parts were saved, and are read the next time";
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

// Saves of builds that kept no copy of the counter in the metadata: with the preferences lost, the counter comes from
// every save on the disk at launch, before a thing is made in a location whose file holds no such ids.
TEST(NewBuild, TheIdCounterOutlivesLostPreferencesWithNoCopyInTheMetadata) {
  TestWorld world;
  Shared<PlaysetScene> loft = VisitedLoft(world);
  world.AddLocation("Attic", Data::Array{});
  Shared<SaveRecord> made = loft->GetOrPopulateOriginalStateDict().GetOr(kShelf)->Clone();
  made->serializableSaveState.IDComponent = VimoSerialization::GetNewInstantiatedID();
  made->serializableSaveState.Instantiated = true;
  ChangeSave([&](List<Shared<SaveRecord>>& records) { records.Add(made); });

  Files::Disk().Remove(Files::DataFolder() / "preferences.json");
  Files::Disk().Remove(FilePaths::GetSaveMetaDataPath());
  world.Restart();
  TestWorld::Enter("Attic");
  EXPECT_GT(VimoSerialization::GetNewInstantiatedID().SceneID, made->ID().SceneID);
}

}  // namespace new_build
