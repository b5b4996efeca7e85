/*
 * Runs the whole game by script against a small HTTP server in the test, to check how saves are
 * uploaded, listed, loaded and removed. The constructor sets up the routes, starts serving, and
 * writes the server's address into the settings of a temporary data folder that the game then
 * reads. Tests put their answers into `list` and `saves`, play a script, and look at `uploads`,
 * `removed` and the files in active_state. Repeated runs within a test share that data folder, so
 * a later one starts from what an earlier one left.
 */
#include <httplib.h>

#include <mutex>

#include "engine/storage/Base64.h"
#include "engine/storage/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"

namespace {

/// Three taps of five fingers, then the save page.
constexpr const char* kOpenSavePage = R"(tap 50%,50% fingers 5
tap 50%,50% fingers 5
tap 50%,50% fingers 5
wait 0.3
tap Header/Next
)";

/// The game started for testers on a data folder whose settings name a stand-in save server on this machine.
class QASaveTransfer : public testing::Test {
 protected:
  QASaveTransfer() {
    server.Post("/saves", [this](const httplib::Request& request, httplib::Response& answer) {
      // Requests are handled on the server's own threads, so the handlers take the mutex before
      // they touch the fixture's members.
      std::scoped_lock lock(mutex);
      uploads.push_back(request.body);
      answer.body = R"({"id": "up"})";
    });
    server.Get("/saves", [this](auto&, httplib::Response& answer) {
      std::scoped_lock lock(mutex);
      // The list is read when the request comes, so a test can still set it after serving has
      // begun.
      answer.body = list;
    });
    server.Get(R"(/saves/remove/(\w+))", [this](const httplib::Request& request, httplib::Response&) {
      std::scoped_lock lock(mutex);
      removed.push_back(request.matches[1]);
    });
    // The pattern has to match the whole path and \w takes no slash, so "/saves/remove/old" does
    // not end up here.
    server.Get(R"(/saves/(\w+))", [this](const httplib::Request& request, httplib::Response& answer) {
      std::scoped_lock lock(mutex);
      const auto save = saves.find(request.matches[1]);
      if (save == saves.end()) {
        answer.status = 404;
        return;
      }
      answer.body = save->second;
    });
    serving.emplace(server);
    std::filesystem::create_directories(data);
    // The address is known only once serving has begun, so the settings come after it. The
    // temporary stream closes at the end of the statement, which puts the file on disk before a
    // game starts.
    std::ofstream(data / "settings.json") << fmt::format(R"({{"QASaveServer": "{}"}})", serving->Url(""));
  }

  Outcome Play(const std::string& script) const {
    return Drive(script, folder, fmt::format("--qa --data-dir '{}'", data.string()));
  }

  std::filesystem::path ActiveState(const std::string& file) const { return data / "active_state" / file; }

  void Keep(const std::string& file, const std::string& bytes) const {
    // Opening a file does not create its folder, and before the game has run there may be none.
    std::filesystem::create_directories(data / "active_state");
    std::ofstream(ActiveState(file), std::ios::binary) << bytes;
  }

  std::filesystem::path folder = MakeTemporaryFolder();
  std::filesystem::path data = folder / "data";
  httplib::Server server;
  std::optional<Serving> serving;
  std::mutex mutex;
  std::vector<std::string> uploads;
  std::vector<std::string> removed;
  std::string list = "[]";
  std::map<std::string, std::string> saves;
};

TEST_F(QASaveTransfer, AnUploadCarriesTheSavedStatesAndADownloadPutsThemBack) {
  // The folder of states comes with the first location that is left.
  Outcome outcome =
      Play(std::string("open LoftApartment\nopen VudizStorage\n") + kOpenSavePage + "tap \"Save states\"\nwait 2\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  ASSERT_EQ(uploads.size(), 1u) << outcome.output;
  const Data body = Data::FromJson(uploads[0]);
  const Data::Map& members = body.AsMap();
  // More than five members means that something follows the fixed ones, and it keeps the loop
  // below within bounds.
  ASSERT_GT(members.size(), 5u);
  std::vector<std::string> fixed;
  // The members are compared by position, so the upload's order is part of what is checked.
  for (size_t i = 0; i < 5; ++i) fixed.push_back(members[i].first);
  EXPECT_THAT(fixed,
              testing::ElementsAre("apptitle", "partOfTestSuite", "binaryVersionNumber", "versionNumber", "title"));
  EXPECT_EQ(body["title"], Data("Unnamed Save"));
  EXPECT_EQ(body["binaryVersionNumber"].AsInteger(), 39);
  const Data* loft = body.Find("LoftApartment.dqxs");
  // Stops before the null pointer would be used, and prints just the start of what may be a very
  // long body.
  ASSERT_TRUE(loft) << uploads[0].substr(0, 400);
  const std::string uploaded = Files::Read(ActiveState("LoftApartment.dqxs"));
  // The upload holds the file as Base64 text; decoded, it has to equal the file on disk byte for
  // byte.
  const std::vector<uint8_t> sent = Base64::Decode(loft->AsText());
  EXPECT_EQ(std::string(sent.begin(), sent.end()), uploaded);

  // The save comes back in place of everything local, and nothing lands outside the folder of states.
  Data answer = body;
  // A name that climbs out of the folder: it has to be cut to its last part, so the file lands in
  // active_state and not in the data folder above.
  answer.Set("../Escaped.dqxs", Base64::Encode(std::vector<uint8_t>{'x'}));
  // The key has to be the id in the list, since the game asks for "/saves/up".
  saves["up"] = answer.ToJson();
  list = R"([{"id": "up", "title": "Unnamed Save", "binaryVersionNumber": 39}])";
  // The local copy is made different first, otherwise a download that did nothing would pass as
  // well.
  Keep("LoftApartment.dqxs", "changed since");
  // The save has no such file, so loading it has to delete this one instead of merging the two.
  Keep("ArtWorkshop.dqxs", "a place that the save has not been to");
  outcome = Play(std::string("wait-scene RidoVarirStart\n") + kOpenSavePage +
                 "tap \"Refresh list\"\nwait 1\ntap \"Save up\"\nwait 2\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(Files::Read(ActiveState("LoftApartment.dqxs")), uploaded);
  EXPECT_FALSE(std::filesystem::exists(ActiveState("ArtWorkshop.dqxs")));
  EXPECT_TRUE(std::filesystem::exists(ActiveState("Escaped.dqxs")));
  EXPECT_FALSE(std::filesystem::exists(data / "Escaped.dqxs"));
}

TEST_F(QASaveTransfer, ADamagedOrEmptySaveLeavesTheLocalSavesAsTheyAre) {
  // A load replaces all local states, so this file would vanish if one of the bad saves got as far
  // as clearing the folder.
  Keep("ArtWorkshop.dqxs", "the child's world");
  // Three ways to fail: a state that is not Base64, a body that is not JSON, and a readable save
  // without a .dqxs member.
  saves["damaged"] = R"({"LoftApartment.dqxs": "not base64!"})";
  saves["garbled"] = "{not json";
  saves["empty"] = R"({"title": "nothing in it", "notes.txt": "aGk="})";
  list = R"([{"id": "damaged", "title": "A", "binaryVersionNumber": 39},
             {"id": "garbled", "title": "B", "binaryVersionNumber": 39},
             {"id": "empty", "title": "C", "binaryVersionNumber": 39}])";
  const Outcome outcome = Play(std::string("expect-error cannot be read\nexpect-error holds no save file\n") +
                               "wait-scene RidoVarirStart\n" + kOpenSavePage +
                               "tap \"Refresh list\"\nwait 1\ntap \"Save damaged\"\nwait 1\ntap \"Save garbled\"\n"
                               "wait 1\ntap \"Save empty\"\nwait 1\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(Files::Read(ActiveState("ArtWorkshop.dqxs")), "the child's world");
}

// Without a saved state there is nothing to send: the upload says so and sends nothing.
TEST_F(QASaveTransfer, AnUploadWithoutASavedStateSendsNothing) {
  // The folder is there but empty, so the upload has to look for files in it and not just for the
  // folder.
  std::filesystem::create_directories(data / "active_state");
  const Outcome outcome = Play(std::string("expect-error \"no saved state\"\nwait-scene RidoVarirStart\n") +
                               kOpenSavePage + "tap \"Save states\"\nwait 2\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(uploads.empty());
}

// Each save of the list also opens its details, which warn of another build's save and remove it from the server.
TEST_F(QASaveTransfer, ASavesDetailsTellWhetherItSuitsThisBuildAndRemoveIt) {
  // The expectations in the script read this entry: its title and app fill the details, where Load
  // has to be both disabled and dimmed to 0.4.
  list = R"([{"id": "old", "title": "Before the update", "binaryVersionNumber": 39, "apptitle": "Wexo",
              "apps": [{"title": "Wexo"}, {"title": "Loft"}], "buildversion": "0.1", "ts": 0}])";
  const Outcome outcome = Play(std::string("wait-scene RidoVarirStart\n") + kOpenSavePage +
                               "tap \"Refresh list\"\nwait 1\ntap \"Details old\"\nwait 0.2\n"
                               "expect node SaveDetail/Lines/SaveTitle UiText.Text = \"Before the update\"\n"
                               "expect node SaveDetail/Lines/App UiText.Text = Wexo\n"
                               "expect node SaveDetail/Buttons/Load UiButton.Interactable = false\n"
                               "expect node SaveDetail/Buttons/Load UiImage.color.x ~ 0.4\n"
                               "expect node SaveDetail/Buttons/Load UiImage.color.y ~ 0.4\n"
                               "shot details.png\ntap SaveDetail/Buttons/Remove\nwait 1\n"
                               "expect no node SaveDetail/Lines\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // The id reaches the server through the path of the remove route, and the script has already
  // seen the details close.
  EXPECT_EQ(removed, std::vector<std::string>{"old"});
}

TEST_F(QASaveTransfer, WithoutAServerTheListIsOnlyThePagesControlsAndNothingIsTouched) {
  // Serving stops before the game starts, while the settings still name its address, so the
  // refresh fails to connect.
  serving.reset();
  Keep("ArtWorkshop.dqxs", "the child's world");
  const Outcome outcome = Play(std::string("expect-error connect\nwait-scene RidoVarirStart\n") + kOpenSavePage +
                               "tap \"Refresh list\"\nwait 1\nexpect node \"Refresh list\"\n"
                               "expect node \"Save states\"\nexpect no node \"Save up\"\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(Files::Read(ActiveState("ArtWorkshop.dqxs")), "the child's world");
}

}  // namespace
