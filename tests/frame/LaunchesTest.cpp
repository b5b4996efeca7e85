#include <fstream>
#include <regex>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/Onboarding.h"
#include "objects/ComponentContainer.h"
#include "persistence/SceneFile.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace {

/// The shipped game, played by the driver on one data folder over several launches.
class Launches : public testing::Test {
 protected:
  Outcome Play(const std::string& script) const {
    return Drive(script, folder, fmt::format("--data-dir '{}'", data.string()));
  }

  /// A whole-number preference, or -1 when there is none.
  int Preference(const std::string& key) const {
    const std::string text = Files::Read(data / "preferences.json");
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("\"" + key + "\":(-?[0-9]+)"))) return -1;
    return std::stoi(match[1]);
  }

  std::string Events() const { return Files::Read(data / "events.log"); }

  std::filesystem::path folder = MakeTemporaryFolder();
  std::filesystem::path data = folder / "data";
};

TEST_F(Launches, EachIsCountedAndTheExpressionMenuIsDueOnlyWithTheFourthLocation) {
  for (int launch = 1; launch <= 4; ++launch) {
    const Outcome outcome = Play("open LoftApartment\n");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Preference("wexo_number_of_launches"), launch);
    EXPECT_EQ(Preference("location_load_count"), launch);
    Files::SetDataFolder(data);  // The game's own reading of what the driver's run saved.
    Preferences::Unload();
    EXPECT_EQ(Onboarding::ShouldDisplayCEMenu(), launch >= 4) << launch;
  }
}

TEST_F(Launches, AfterAnExceptionTheGameGoesOnAndTheNextStartReportsACrash) {
  ASSERT_EQ(Play("open LoftApartment\n").status, 0);
  // The apple's record says that it hangs on the armchair's seat as on a base object, which the seat is not: a
  // contradiction that the loading of the loft cannot get over.
  const std::filesystem::path loft = data / "active_state/LoftApartment.dqxs";
  List<Shared<SaveRecord>> records = SceneFile::Decode(Files::Read(loft));
  for (const Shared<SaveRecord>& record : records) {
    auto apple = record.As<ComponentContainer::SerializableBaseCC>();
    if (apple && record->ID() == IDcomponent("LoftApartment", 3))
      apple->parentID = apple->parentBaseID = IDcomponent("LoftApartment", 282);
  }
  std::ofstream(loft, std::ios::binary) << SceneFile::Encode(records, 0);
  Outcome outcome =
      Play("expect-error \"was not a base cc\"\nopen LoftApartment\nopen ArtWorkshop\nexpect node Easel\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("App Crashed")));

  outcome = Play("wait-scene RidoVarirStart\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(Events(), testing::ContainsRegex("App Crashed.*was not a base cc"));
  outcome = Play("wait-scene RidoVarirStart\n");
  const std::string events = Events();
  const std::regex crash("App Crashed");
  EXPECT_EQ(std::distance(std::sregex_iterator(events.begin(), events.end(), crash), std::sregex_iterator()), 1)
      << "reported once";
}

// The log says what the build is, and where each run ended well, so that a crash stands out; and it holds nothing
// that every launch and every change of scene would say.
TEST_F(Launches, TheLogTellsOfALinuxDesktopBuildAndOfEachCleanEndAndOfNothingThatIsNormal) {
  const Outcome outcome =
      Play("open LoftApartment\nopen GlobeMap\nrestart\nwait-scene RidoVarirStart\nkill\nwait-scene RidoVarirStart\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string log = Files::Read(data / "wexo-drive.log");
  const auto lines = [&log](const std::string& pattern) {
    const std::regex line(pattern);
    return std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator());
  };
  EXPECT_EQ(lines("The game starts under the driver"), 3);
  EXPECT_EQ(lines("The game has ended cleanly\n[^\n]*The game starts"), 1) << "the killed run ends without it";
  EXPECT_EQ(lines("The game has ended cleanly\n$"), 1);
  EXPECT_EQ(lines("for the Linux desktop build"), 3);
  EXPECT_EQ(lines("GooglePlay|Android|Google Play"), 0);
  EXPECT_EQ(lines("already faded out"), 0) << "each change of scene fades its loading screen out once";
  const std::string firstRun = log.substr(0, log.find("The game has ended cleanly"));
  EXPECT_THAT(firstRun, testing::Not(testing::HasSubstr("warning: "))) << "a first launch is nothing unusual";
  EXPECT_THAT(Events(), testing::HasSubstr(R"("event":"[Vimo Wexo] User First Seen")"));
  EXPECT_THAT(Events(), testing::HasSubstr(R"("platform":"Linux")"));
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("Android")));
}

}  // namespace
