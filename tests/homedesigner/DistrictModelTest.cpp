/*
 * Checks how a district of buildings is kept in slots, written to its file and read back, and what
 * survives damaged data or a full disk. The fixture registers a hub of three buildings, from which
 * the model resolves names. The model tests compare exact bytes, while the controller tests make a
 * second controller to see what a later visit would find. The last tests do the same for the
 * metadata in the preferences, which must be unloaded before a read can show what was stored.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/DataAssetHub.h"
#include "frame/Onboarding.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "homedesigner/exterior/HomeDesignerDistrictMetaData.h"
#include "homedesigner/exterior/HomeDesignerDistrictModel.h"
#include "tests/support/FakeDisk.h"
#include "tests/support/Support.h"

namespace {

using namespace HomeDesigner::Exterior;
using namespace std::string_literals;

/// Three buildings in the hub that the lookup reads.
class District : public testing::Test {
 protected:
  // The hub has to be registered before InitializeBuildingLookup, which reads it; Named finds
  // nothing that is not in the hub by then.
  District() {
    const Ref<Kelo::Hub::DataAssetHub> hub = Assets::Create<Kelo::Hub::DataAssetHub>();
    for (const char* name : {"Cabin", "Villa", "Tower"}) {
      const Ref<HomeDesignerBuilding> building = Assets::Create<HomeDesignerBuilding>();
      building->Name = name;
      hub->items.Add(building);
    }
    Assets::Register("Data/Vudiz/HomeDesignerBuildingHub", hub);
    HomeDesignerDistrictModel::InitializeBuildingLookup();
  }

  static Ref<HomeDesignerBuilding> Named(const char* name) { return HomeDesignerDistrictModel::FindBuilding(name); }

  // Turns a model into plain slots and names, ordered by slot, so that a whole district can be
  // compared at once.
  static std::map<int, std::string> Names(const HomeDesignerDistrictModel& model) {
    std::map<int, std::string> names;
    for (const auto& [slot, building] : model.Buildings()) names[slot] = building->Name;
    return names;
  }

  // The path that the controller uses by default, so the tests can read and replace what it
  // writes.
  const std::filesystem::path file = HomeDesignerDistrictController::DefaultSaveFilePath();
};

TEST_F(District, TheFileHoldsSlotsAndLengthPrefixedNames) {
  HomeDesignerDistrictModel model;
  model.Save(file);
  // Four zero bytes and a count of zero. The s suffix matters: without it the text would end at
  // its first zero byte.
  EXPECT_EQ(Files::Read(file), "\0\0\0\0\0"s);
  model.SetBuilding(2, Named("Cabin"));
  model.Save(file);
  // One entry: slot 2, a length of 5, then the name. The name is a separate literal because a hex
  // escape takes in every hex digit after it, so \x05 would swallow the first letters of Cabin.
  EXPECT_EQ(Files::Read(file), "\0\0\0\0\x01\x02\x05"s + "Cabin");
  // A finished save leaves no temporary file next to the real one.
  EXPECT_FALSE(Files::Disk().Exists(file.string() + ".tmp"));

  const std::string longName(200, 'x');
  std::string bytes;
  // Slot 7 is passed first, yet slot 1 is written first: entries are stored in the order of their
  // slots.
  EXPECT_EQ(HomeDesignerDistrictModel::Encode({{7, Named("Villa")}, {1, Named("Tower")}}),
            "\0\0\0\0\x02\x01\x05Tower\x07\x05Villa"s);
  List<HomeDesignerDistrictModel::StoredEntry> entries;
  // A length above 127 takes more than one byte, seven bits in each, the lowest first, with the
  // high bit set while more follow: c8 01 is 72 + 1 * 128 = 200.
  ASSERT_TRUE(HomeDesignerDistrictModel::Decode("\0\0\0\0\x01\x03\xc8\x01"s + longName, entries));
  ASSERT_EQ(entries.Count(), 1);
  EXPECT_EQ(entries[0].slot, 3);
  EXPECT_EQ(entries[0].name, longName);
}

TEST_F(District, LoadingSkipsUnknownBuildingsAndIgnoresWhatFollowsTheEntries) {
  // The count says three, so Tower in slot 9 lies behind the last entry and is ignored without a
  // word. Castle is not in the hub, but its six letters are still read past, or Villa could not be
  // found after it.
  Files::Write(file,
               "\0\0\0\0\x03\x00\x05"
               "Cabin\x01\x06"
               "Castle\x04\x05Villa"s +
                   "\x09\x05Tower");
  HomeDesignerDistrictModel model;
  LogCapture log;
  model.Load(file);
  EXPECT_EQ(Names(model), (std::map<int, std::string>{{0, "Cabin"}, {4, "Villa"}}));
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(log.Contains("Trying to load unknown building: Castle"));
  EXPECT_TRUE(log.errors.empty());
}

// A file cut short, or one whose name claims more bytes than are left, keeps what came before the break.
TEST_F(District, AFileThatBreaksOffKeepsTheBuildingsReadBeforeIt) {
  struct Case {
    const char* what;
    std::string bytes;
    std::map<int, std::string> kept;
  };
  // The claimed length of hex 30 is 48 bytes where five are left. In the row of ff bytes each one
  // says that another follows, so the length has no end.
  for (const Case& c : {
           Case{"no count", "\0\0\0"s, {}},
           Case{"fewer entries than counted",
                "\0\0\0\0\x03\x01\x05"
                "Cabin\x02\x05Villa"s,
                {{1, "Cabin"}, {2, "Villa"}}},
           Case{"a name longer than the rest",
                "\0\0\0\0\x02\x01\x05"
                "Cabin\x02\x30Villa"s,
                {{1, "Cabin"}}},
           Case{"a length that never ends", "\0\0\0\0\x01\x01\xff\xff\xff\xff\xff\xff\xff"s, {}},
           Case{"a slot without a name", "\0\0\0\0\x02\x01\x05Tower\x02"s, {{1, "Tower"}}},
       }) {
    Files::Write(file, c.bytes);
    HomeDesignerDistrictModel model;
    // A building that no file mentions. It must be gone afterwards even where nothing could be
    // read, so a load replaces the district and does not add to it.
    model.SetBuilding(9, Named("Tower"));
    LogCapture log;
    EXPECT_NO_THROW(model.Load(file)) << c.what;
    EXPECT_EQ(Names(model), c.kept) << c.what;
    EXPECT_EQ(log.errors.size(), 1u) << c.what;
  }
}

// Unlike a file that breaks off, a missing one does not empty the district.
TEST_F(District, AMissingFileLeavesTheDistrictAsItWas) {
  HomeDesignerDistrictModel model;
  model.SetBuilding(1, Named("Cabin"));
  model.Load(file);
  EXPECT_EQ(Names(model), (std::map<int, std::string>{{1, "Cabin"}}));
}

TEST_F(District, SettingASlotTellsOfWhatLeftBeforeWhatCame) {
  HomeDesignerDistrictModel model;
  std::vector<std::string> events;
  model.OnBuildingAdded.Add(
      [&](Ref<HomeDesignerBuilding> b, int slot) { events.push_back(fmt::format("+{}{}", b->Name, slot)); });
  model.OnBuildingRemoved.Add(
      [&](Ref<HomeDesignerBuilding> b, int slot) { events.push_back(fmt::format("-{}{}", b->Name, slot)); });
  // Emptying an empty slot tells nothing, and neither does setting the building that already
  // stands there, as the second Cabin below shows.
  model.SetBuilding(3, {});
  model.SetBuilding(3, Named("Cabin"));
  model.SetBuilding(3, Named("Cabin"));
  model.SetBuilding(3, Named("Villa"));
  model.SetBuilding(3, {});
  EXPECT_EQ(events, (std::vector<std::string>{"+Cabin3", "-Cabin3", "+Villa3", "-Villa3"}));
  EXPECT_FALSE(model.GetBuilding(3));
}

TEST_F(District, TheControllerSavesEveryChangeAndReturnsToNormalAfterABuild) {
  HomeDesignerDistrictController controller("District");
  std::vector<std::string> modes;
  controller.OnModeChanged.Add([&](HomeDesignerDistrictController::Mode mode) {
    modes.push_back(mode == HomeDesignerDistrictController::Mode::Edit ? "edit" : "normal");
  });
  int added = 0, removed = 0;
  controller.OnBuildingAdded.Add([&](Ref<HomeDesignerBuilding>, int) { ++added; });
  controller.OnBuildingRemoved.Add([&](Ref<HomeDesignerBuilding>, int) { ++removed; });

  controller.SetMode(HomeDesignerDistrictController::Mode::Edit);
  // Setting the same mode again is not a change, so the list of modes holds a single "edit" for
  // both calls.
  controller.SetMode(HomeDesignerDistrictController::Mode::Edit);
  EXPECT_TRUE(Onboarding::ShouldDisplayHomeDesignerBillboard());
  EXPECT_TRUE(controller.AddBuilding(Named("Cabin"), 1));
  EXPECT_FALSE(Onboarding::ShouldDisplayHomeDesignerBillboard());
  EXPECT_EQ(controller.GetMode(), HomeDesignerDistrictController::Mode::Normal);
  // Refused because the slot is taken, not because the mode is back to normal; building does not
  // require edit mode.
  EXPECT_FALSE(controller.AddBuilding(Named("Villa"), 1));
  EXPECT_EQ(controller.GetBuilding(1), Named("Cabin"));

  controller.SetMode(HomeDesignerDistrictController::Mode::Edit);
  EXPECT_FALSE(controller.RemoveBuilding(2));
  EXPECT_TRUE(controller.AddBuilding(Named("Villa"), 2));
  // A new controller already finds the villa, so the change was kept by AddBuilding itself and
  // needs no later save.
  EXPECT_EQ(HomeDesignerDistrictController("Again").GetBuilding(2), Named("Villa"));
  controller.SetMode(HomeDesignerDistrictController::Mode::Edit);
  EXPECT_TRUE(controller.RemoveBuilding(2));
  // Removing stays in edit mode, where adding returns to normal; that is why the list of modes
  // ends in "edit".
  EXPECT_EQ(controller.GetMode(), HomeDesignerDistrictController::Mode::Edit);
  EXPECT_EQ(modes, (std::vector<std::string>{"edit", "normal", "edit", "normal", "edit"}));
  EXPECT_EQ(added, 2);
  EXPECT_EQ(removed, 1);

  const HomeDesignerDistrictController reread("Again");
  EXPECT_EQ(reread.GetBuilding(1), Named("Cabin"));
  EXPECT_FALSE(reread.GetBuilding(2));
  // A slot that cannot exist is answered like an empty one.
  EXPECT_FALSE(reread.GetBuilding(-1));
}

// A full disk costs the change that could not be written, and no more: the house stands, and the old file stays.
TEST_F(District, AFullDiskKeepsTheLastGoodFileAndTheHouseInPlay) {
  HomeDesignerDistrictController controller("District");
  // The only assertion that can end this test early, and it stands before the disk is swapped, so
  // a failure here leaves the usual disk in place.
  ASSERT_TRUE(controller.AddBuilding(Named("Cabin"), 1));
  const std::string saved = Files::Read(file);
  const auto disk = std::make_shared<FakeDisk>();
  Files::Replace(disk);
  // The saved bytes were read from the old disk and are put on the new one before it is filled, so
  // there is a good file to lose.
  Files::Write(file, saved);
  disk->SetFull(true);
  controller.SetMode(HomeDesignerDistrictController::Mode::Edit);
  LogCapture log;
  EXPECT_TRUE(controller.AddBuilding(Named("Villa"), 2));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(controller.GetMode(), HomeDesignerDistrictController::Mode::Normal);
  EXPECT_EQ(controller.GetBuilding(2), Named("Villa"));
  EXPECT_EQ(Files::Read(file), saved);
  // The file still lacks the villa, so this controller gets it from the unwritten state, which is
  // kept outside any one controller.
  EXPECT_EQ(HomeDesignerDistrictController("Again").GetBuilding(2), Named("Villa")) << "the street is as it was left";
  // Asked to write outright, it throws; AddBuilding only logs the same failure and goes on.
  EXPECT_THROW(HomeDesignerDistrictController::WriteUnwritten(), FileError);
  EXPECT_TRUE(controller.AddBuilding(Named("Tower"), 3));
  EXPECT_EQ(log.errors.size(), 1u) << "a disk that stays full is told of once";

  // The next save that finds room writes it, with no change to the street.
  disk->SetFull(false);
  HomeDesignerDistrictController::WriteUnwritten();
  // Drops the state held in memory, so the next controller can know only what reached the file.
  HomeDesignerDistrictController::ForgetUnwritten();  // A crash.
  EXPECT_EQ(Names(*HomeDesignerDistrictController("Again").GetModel()),
            (std::map<int, std::string>{{1, "Cabin"}, {2, "Villa"}, {3, "Tower"}}));
  EXPECT_TRUE(controller.RemoveBuilding(1));
  EXPECT_EQ(HomeDesignerDistrictController("Again").GetBuilding(2), Named("Villa"));
  // The disk is shared by all that uses Files, so the swap is undone for the tests that follow.
  Files::Replace(nullptr);
}

TEST_F(District, TheMetaDataSurvivesAndABadPreferenceGivesEmptySets) {
  HomeDesignerDistrictMetaData metaData;
  metaData.BuiltBuildings = {"Cabin"};
  metaData.NewBuildings = {"Villa", "Tower"};
  HomeDesignerDistrictMetaData::SaveMetaData(metaData);
  // Drops the loaded preferences, so the checks below read what was stored and not what is still
  // in memory.
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY),
            R"({"BuiltBuildings":["Cabin"],"NewBuildings":["Tower","Villa"]})");
  EXPECT_EQ(HomeDesignerDistrictMetaData::GetGlobalMetaData().NewBuildings, metaData.NewBuildings);
}

// A value that makes no sense is told of once: the preferences as they were are kept aside, each time in a folder of
// their own, and the value goes while the rest stays.
TEST_F(District, MetaDataThatMakesNoSenseIsSetAsideAndToldOfOnce) {
  int damages = 0;
  // In order: no JSON at all, a number for a list, a list for the object, a number among the
  // names, and a misspelt key. Where BuiltBuildings is sound it is still dropped, so a value is
  // taken whole or not at all.
  for (const char* value :
       {"not json", R"({"BuiltBuildings":7,"NewBuildings":[]})", R"(["Cabin"])",
        R"({"BuiltBuildings":["Cabin"],"NewBuildings":[3]})", R"({"BuiltBuildings":["Cabin"],"NewBuildingz":[]})"}) {
    SCOPED_TRACE(value);
    Preferences::SetInt("kept", 7);
    Preferences::SetString(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY, value);
    // The bad value has to be stored and the preferences unloaded, so that the read below meets it
    // as a fresh start would.
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Unload();
    {
      // The inner block ends this capture before the second read gets its own, which must stay
      // without errors.
      LogCapture log;
      const HomeDesignerDistrictMetaData read = HomeDesignerDistrictMetaData::GetGlobalMetaData();
      EXPECT_TRUE(read.BuiltBuildings.empty() && read.NewBuildings.empty());
      EXPECT_TRUE(log.Contains("Error reading HomeDesignerDistrictMetaData"));
    }
    ++damages;
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder() / "damaged")) {
      if (entry.is_regular_file()) aside.push_back(Files::Read(entry.path()));
    }
    // The folder is not cleared between rounds, so after the third value there must be three
    // files: no copy overwrites an earlier one.
    ASSERT_EQ(aside.size(), static_cast<size_t>(damages));
    // Each copy holds the preferences as JSON, with the bad value as text under its key, so it can
    // be compared exactly. The files come in no set order, so any of them may be the one.
    EXPECT_TRUE(std::ranges::any_of(aside, [&](const std::string& kept) {
      return Data::FromJson(kept)[HomeDesignerDistrictMetaData::PLAYERPREFS_KEY].AsText() == value;
    }));
    // Loads from storage once more, to show that the removal of the bad value was itself stored
    // and that its neighbour "kept" came through.
    Preferences::Unload();
    LogCapture log;
    HomeDesignerDistrictMetaData::GetGlobalMetaData();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(Preferences::Has(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY));
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
  }
}

}  // namespace
