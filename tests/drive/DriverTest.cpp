#include <cstdlib>
#include <fstream>
#include <regex>

#include "characters/Character.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "objects/Item.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "rides/AmusementParkCarousel.h"
#include "rides/StopwatchTimer.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace {

/// Plays `script` in a fresh folder, and expects it to run through.
void ExpectItPlaysThrough(const std::string& script) {
  const Outcome outcome = Drive(script, MakeTemporaryFolder());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST(Driver, ADistrictIsReachedByItsNameTheShorterWayRound) {
  // The woods are the city's neighbour one way round, the artists' quarter two districts the other way.
  ExpectItPlaysThrough(
      "open GlobeMap\ndistrict Woods\nexpect node Woods world.x ~ 0\nexpect node Strip position.x ~ 41.2\n"
      "district \"Artists Quarter\"\nexpect node \"Artists Quarter\" world.x ~ 0\n"
      "expect node Strip position.x ~ -82.4\n");
}

TEST(Driver, APersonOfTheSidewalkIsReachedByNameOnWhicheverPageTheyWait) {
  // Mira, whom nobody has played with, waits alone on the last page; Dana, the latest played with, on the first.
  ExpectItPlaysThrough(
      "open HarvestFestival\ntap SidewalkButton\nwait 2.5\nexpect no node Sidewalk/Row/Mira\n"
      "down 1 sidewalk Mira +0,-40\nup 1\nexpect node Sidewalk/Row/Mira\nexpect no node Sidewalk/Row/adult_dana\n"
      "tap sidewalk adult_dana\nexpect node Sidewalk/Row/adult_dana\n");
}

TEST(Driver, ABadLineStopsTheScriptBeforeTheGameStarts) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const Outcome outcome = Drive("dump first.json\ntap Apple to Table\n", folder);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.output, "script.play:2: 'to' follows the target\n");
  EXPECT_FALSE(exists(folder / "first.json"));
}

TEST(Driver, AFailureNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"# Nowhere.\nwait 0.5\n\nexpect scene Nowhere\nwait 1\n", "script.play:4: the scene is '"},
      {"open RidoVarirStart\ntap Gremlin\n", "script.play:2: there is no active node called Gremlin"},
      {"open RidoVarirStart\nup 3\n", "script.play:2: finger 3 is not down"},
      {"expect-error gremlins\nopen RidoVarirStart\n", "script.play:1: no error said 'gremlins'"},
      {"open Nowhere\n", "script.play:1: the package has no scene Nowhere"},
      {"open RidoVarirStart\npause\ntap 3,3\n", "script.play:3: the game is in the background"},
      {"open RidoVarirStart\nsetting RemoteConfig.HALLOWEEN true\n", "script.play:2: the game has launched"},
      {"open RidoVarirStart\nfile active_state/Loft.dat script.play\n", "script.play:2: the game has launched"},
      {"file active_state/Loft.dat missing.dat\n", "script.play:1: cannot copy "},
      {"open RidoVarirStart\ntap Settings#3\n",
       "script.play:2: there is no Settings#3: the active nodes called Settings are 2"},
      {"open RidoVarirStart\nexpect node Panel/Title#5 active = false\n",
       "script.play:2: there is no Panel/Title#5: the nodes called Panel/Title are 4"},
      {"open LoftApartment\nexpect frame drawCalls > 10\nexpect frame triangles <= 1\n",
       "script.play:3: triangles of the last frame in LoftApartment is "},
      {"open RidoVarirStart\nexpect frame pixels > 1\n", "script.play:2: a frame has no field pixels"},
      {"open RidoVarirStart\nwait-until scene GlobeMap within 0.5\n",
       "script.play:2: within 0.5 s, the scene is 'RidoVarirStart', not GlobeMap"},
      {"open GlobeMap\ndistrict Nowhere\n",
       "script.play:2: the map has no district 'Nowhere', only 'Zavedaduda City', "},
      {"open RidoVarirStart\ndistrict Woods\n", "script.play:2: there is no globe map here"},
      {"open LoftApartment\ntap sidewalk adult_dana\n",
       "script.play:2: the sidewalk is not open, to find adult_dana in its row"},
      {"open LoftApartment\ntap SidewalkButton\nwait 2.5\ntap sidewalk Nobody\n",
       "script.play:4: Nobody is on no page of the sidewalk's row, whose pages show "},
      {"open RidoVarirStart\nexpect band 5%\n", "script.play:2: in RidoVarirStart, there is no view that scrolls"},
      // Nothing stands in the lowest 5 % of the loft, but the lowest third holds its armchair.
      {"open LoftApartment\nexpect band 5%\nexpect band 33%\n", "script.play:3: in LoftApartment, "},
  };
  for (const auto& [script, message] : cases) {
    const Outcome outcome = Drive(script, MakeTemporaryFolder());
    EXPECT_EQ(outcome.status, 1) << script;
    EXPECT_THAT(outcome.output, testing::StartsWith(message)) << script;
  }
}

TEST(Driver, AnErrorThatTheGameLogsFailsItsLineUnlessItIsExpected) {
  // A location's damaged save is logged as an error, and its reading throws.
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::string data = "--data-dir '" + (folder / "data").string() + "'";
  ASSERT_EQ(Drive("open LoftApartment\n", folder, data).status, 0);
  const std::pair<const char*, int> cases[] = {
      {"open RidoVarirStart\nopen LoftApartment\n", 1},
      {"expect-error stream is damaged\nopen LoftApartment\nexpect scene LoftApartment\n", 0},
  };
  for (const auto& [script, status] : cases) {
    std::filesystem::create_directories(folder / "data/active_state");
    std::ofstream(folder / "data/active_state/LoftApartment.dqxs") << "damaged";
    const Outcome outcome = Drive(script, folder, data);
    EXPECT_EQ(outcome.status, status) << script << outcome.output;
    if (status != 0) EXPECT_THAT(outcome.output, testing::StartsWith("script.play:2: the game logged an error: "));
  }
}

TEST(Driver, OpenLeavesALocationAsItsBackButtonDoes) {
  // Characters outlive scenes: only the full save of the location they stand in takes them back into their pool, or
  // onto the next location's sidewalk, and none stands in the next location.
  ExpectItPlaysThrough("open LoftApartment\nopen ArtWorkshop\nexpect node kid_mia parent != null\n");
}

TEST(Driver, AKilledGameSavesNothingAndTheNextCommandLaunchesItAgain) {
  ExpectItPlaysThrough(
      "open LoftApartment\ndrag Apple to DiningTable\nwait 1\nkill\nopen LoftApartment\n"
      "expect node Apple parent != DiningTable\n");
}

TEST(Driver, APackageOfOtherContentRefreshesTheCopiesOfItsDefaultStates) {
  // A damaged copy of a location's default state is found only while the package is the one that made it.
  for (const bool newPackage : {false, true}) {
    const std::filesystem::path folder = MakeTemporaryFolder();
    const std::filesystem::path data = folder / "data";
    const std::string option = "--data-dir '" + data.string() + "'";
    ASSERT_EQ(Drive("open LoftApartment\n", folder, option).status, 0);
    std::filesystem::remove_all(data / "active_state");
    std::ofstream(data / "DefaultSaveFiles/com.keloyust.kelovimowexo/LoftApartment.default.dqxs") << "damaged";
    if (newPackage) {
      const std::string preferences = Files::Read(data / "preferences.json");
      const std::regex version("(VimoHasRunPreviously:v:[^:]+:)[0-9a-f]+");
      std::ofstream(data / "preferences.json") << std::regex_replace(preferences, version, "$1e4r1i3r");
    }
    const Outcome outcome = Drive("open LoftApartment\nexpect node Apple\n", folder, option);
    EXPECT_EQ(outcome.status, newPackage ? 0 : 1) << outcome.output;
  }
}

TEST(Driver, NodesOfOneNameAreCountedInTheOrderOfTheScene) {
  // The start scene has four panels, of which one shows, and two nodes called Settings, one in its frame.
  const char* script = R"(open RidoVarirStart
expect node Panel#1 path = Frame/Menus/ResetPopup/Panel
expect node Panel#2 path = Frame/Menus/Support/Panel
expect node Panel/Title#4 path = Frame/ParentalLock/Portrait/Panel/Title
expect node Panel#3 activeInHierarchy = true
expect node Panel
expect no node Panel#2
expect node Settings#2 path = KeloReachKit/Settings
tap Settings#2
)";
  ExpectItPlaysThrough(script);
}

TEST(Driver, TheSameScriptAndSeedGiveTheSameDump) {
  const char* script = R"(open RidoVarirStart
drag 20%,20% to 70%,60%
down 1 30%,50%
down 2 60%,50%
move 1 10%,50% in 0.5
up 1
up 2
pause
wait 5
resume
restart
wait 2
dump play.json
)";
  std::string dumps[2];
  for (std::string& dump : dumps) {
    const std::filesystem::path folder = MakeTemporaryFolder();
    const Outcome outcome = Drive(script, folder, "--seed 3");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    dump = Files::Read(folder / "play.json");
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_THAT(dumps[0], testing::HasSubstr(R"("scene": "RidoVarirStart")"));
}

TEST(Driver, AShotIsTheRenderersPictureOfTheScreenAsked) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const Outcome outcome = Drive("open RidoVarirStart\nshot start.png\n", folder, "--size 320x200");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const Ref<Texture> picture = Texture::Decode(Files::Read(folder / "start.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(Vec2i(picture->Width(), picture->Height()), Vec2i(320, 200));
  const List<Color32>& pixels = picture->Pixels();
  EXPECT_GT(std::ranges::count_if(pixels, [&](Color32 pixel) { return pixel != pixels[0]; }), pixels.Count() / 20)
      << "the scene is drawn over its background";
}

/// The records of every scene file in the data folder, by file name, as they stand in it.
std::map<std::string, List<Shared<SaveRecord>>> SavedScenes(const std::filesystem::path& data) {
  std::map<std::string, List<Shared<SaveRecord>>> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state"))
    scenes[entry.path().filename()] = SceneFile::Decode(Files::Read(entry.path()));
  return scenes;
}

/// The records of every scene file in the data folder, by file name. The sidewalk's table is saved a few characters
/// at a time, so the order of its file follows the visits (and its loads need that order): its records are compared
/// by id, whatever their order.
std::map<std::string, std::string> SavedRecords(const std::filesystem::path& data) {
  std::map<std::string, std::string> records;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    const std::string bytes = Files::Read(entry.path());
    if (entry.path().stem() != "SideWalk") {
      records[entry.path().filename()] = Gzip::Decompress(bytes);
      continue;
    }
    List<Shared<SaveRecord>> sidewalk = SceneFile::Decode(bytes);
    sidewalk.Sort([](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    records[entry.path().filename()] = SceneFile::ToJson(sidewalk, 0);
  }
  return records;
}

/// Each record of a place by id, as text, with what runs by itself left out, each thing by a rule of its own, so that
/// only what stands still compares:
/// - a carousel left turning goes on turning between visits, and takes its cars from one half of its ride to the other
///   as they come round: its own record, and the order in which the halves list their cars, are left out;
/// - a stopwatch left running counts on: its digits are left out while it runs, but not that it runs.
std::map<IDcomponent, std::string> StillRecords(const List<Shared<SaveRecord>>& records) {
  std::map<IDcomponent, std::string> still;
  for (const Shared<SaveRecord>& record : records) {
    if (record.As<AmusementParkCarousel::SerializableAmusementParkCarousel>()) continue;
    const Shared<SaveRecord> copy = record->Clone();
    if (auto base = copy.As<ComponentContainer::SerializableBaseCC>())
      base->Hierarchy.Sort([](const IDcomponent& a, const IDcomponent& b) { return a < b; });
    if (auto stopwatch = copy.As<StopwatchTimer::SerializableStopwatchTimer>(); stopwatch && stopwatch->isRunning)
      stopwatch->animatorIndexes.Clear();
    still[record->ID()] = SceneFile::ToJson(List<Shared<SaveRecord>>{copy}, 0);
  }
  return still;
}

TEST(Driver, AStopwatchLeftRunningMayCountOnBetweenVisitsAndOneStoppedMayNot) {
  const auto stopwatch = [](bool running, List<int32_t> digits) {
    auto record = MakeShared<StopwatchTimer::SerializableStopwatchTimer>();
    record->isRunning = running;
    record->animatorIndexes = std::move(digits);
    return StillRecords({record});
  };
  EXPECT_EQ(stopwatch(true, {1, 2, 0, 0}), stopwatch(true, {7, 9, 3, 0}));
  EXPECT_NE(stopwatch(false, {1, 2, 0, 0}), stopwatch(false, {7, 9, 3, 0}));
  EXPECT_NE(stopwatch(true, {1, 2, 0, 0}), stopwatch(false, {1, 2, 0, 0}));
}

TEST(Driver, AVisitThatNobodyPlaysKeepsTheOrderOfThoseLastPlayedWith) {
  // On a first visit every character puts on the clothes of its look: being dressed is not being played with. The
  // sidewalk gives each character a time of 1 to 100 s since its epoch when the first one comes, in a random order;
  // only play gives one the present.
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::filesystem::path data = folder / "data";
  ASSERT_EQ(Drive("open LoftApartment\nrestart\n", folder, "--data-dir '" + data.string() + "'").status, 0);
  int dressed = 0;
  const std::map<std::string, List<Shared<SaveRecord>>> saved = SavedScenes(data);
  for (const Shared<SaveRecord>& record : saved.at("SideWalk.dqxs")) {
    if (auto character = record.As<Character::SerializableCharacter>())
      EXPECT_LT(character->InteractedWithTimeStamp, 100) << record->ID().ToString();
    auto item = record.As<Item::SerializableItem>();
    dressed += item && item->SerializableClothing.IsWorn && record->serializableSaveState.Instantiated;
  }
  EXPECT_GT(dressed, 0);
}

/// Plays every shipped location with the monkey, then visits each twice. The first visit brings home what was
/// trashed elsewhere, in its shipped state, and lets what was still moving come to rest; the second, with no play
/// since, must save the same records. MONKEY_SEED plays another game than the first.
TEST(Driver, EveryLocationSavesTheSameRecordsAgainAfterPlay) {
  std::string play, visit;
  List<std::string> titles;
  for (const auto& entry : std::filesystem::directory_iterator("content/scenes/Locations")) {
    const std::string title = entry.path().stem();
    if (title.starts_with("ElevatorScene")) continue;  // Ridden from its floors, never opened.
    titles.Add(title);
    play += fmt::format("open {}\nmonkey 600\nrestart\n", title);
    visit += fmt::format("open {}\nrestart\n", title);
  }
  const char* seed = std::getenv("MONKEY_SEED");
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::string data = "--data-dir '" + (folder / "data").string() + "'";
  const Outcome played = Drive(play, folder, data + " --seed " + (seed ? seed : "1"));
  ASSERT_EQ(played.status, 0) << played.output;
  const std::map<std::string, List<Shared<SaveRecord>>> trashed = SavedScenes(folder / "data");
  const Outcome settled = Drive(visit, folder, data);
  ASSERT_EQ(settled.status, 0) << settled.output;
  const std::map<std::string, std::string> before = SavedRecords(folder / "data");
  const std::map<std::string, List<Shared<SaveRecord>>> home = SavedScenes(folder / "data");
  const Outcome visited = Drive(visit, folder, data);
  ASSERT_EQ(visited.status, 0) << visited.output;
  const std::map<std::string, std::string> after = SavedRecords(folder / "data");
  const std::map<std::string, List<Shared<SaveRecord>>> again = SavedScenes(folder / "data");
  EXPECT_GE(before.size(), 8u);
  // Whole files compare: the sidewalk numbers its slots afresh at every load, but slots are not saved, and the
  // default clothes that a load may put on are not saved either. Only what runs by itself may move on.
  for (const auto& [file, records] : before) {
    if (after.at(file) == records) continue;
    EXPECT_TRUE(StillRecords(home.at(file)) == StillRecords(again.at(file))) << file << " changed";
  }

  // A thing is saved once, in one place; only the lift's floor and seat stand on every floor it serves.
  std::map<IDcomponent, List<std::string>> holders;
  for (const auto& [file, records] : home) {
    for (const Shared<SaveRecord>& record : records) {
      if (!VimoSerialization::IDIsElevatorConstant(record->ID())) holders[record->ID()].Add(file);
    }
  }
  for (const auto& [id, files] : holders) {
    if (files.Count() == 1) continue;
    // A character's belongings in the trash wait in the storage and stay parked.
    const bool stored = files.Count() == 2 && files.Contains("CacheScene.dqxs") && files.Contains("VudizStorage.dqxs");
    EXPECT_TRUE(stored) << id.ToString() << " is saved in " << fmt::format("{}", fmt::join(files, ", "));
  }
  // What was trashed after its location's visit waited in the trash, and now lies at home.
  for (const Shared<SaveRecord>& record : trashed.at("CacheScene.dqxs")) {
    const std::string& origin = record->ID().OriginalScene;
    if (record->serializableSaveState.OwnedByCharacter || !titles.Contains(origin)) continue;
    const List<std::string>& files = holders[record->ID()];
    EXPECT_TRUE(files.Count() == 1 && files[0] == origin + ".dqxs") << record->ID().ToString() << " did not come home";
  }
}

}  // namespace

namespace {

// The start screen's parade walks characters that no save knows, all with the empty id: none of them is a double.
TEST(Driver, TheParadeOfTheStartScreenCountsAsNoCharacterTwice) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const Outcome played = Drive("wait-scene RidoVarirStart\nwait 8\nmonkey 1\n", folder);
  EXPECT_EQ(played.status, 0) << played.output;
}

}  // namespace
