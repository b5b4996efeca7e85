/*
 * Plays the start screen in a separate driver process and checks how it takes the game server's
 * answer about versions. The fixture answers the account and version requests from this process,
 * points the driver's settings at itself and records what was asked. A test sets the answer, plays
 * a script, then judges by the exit status, the recorded request or the log. Runs within one test
 * share a data folder, so a later run finds what an earlier one saved.
 */
#include <httplib.h>

#include "engine/storage/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"

namespace {

/// The shipped start screen, played by the driver on a data folder whose settings name a game server on this machine.
class VersionCheck : public testing::Test {
 protected:
  VersionCheck() {
    server.Post("/api/accounts", [](auto&, httplib::Response& answer) { answer.body = R"({"token": "a.b.c"})"; });
    // Reads `version` when a request comes, so a test must assign it before it calls `Play`.
    server.Post("/api/version", [this](const httplib::Request& request, httplib::Response& answer) {
      ++asked;
      asking = request.body;
      answer.body = version;
    });
    // Listening starts once the handlers are in place, and the settings follow because the port is
    // known only then.
    serving.emplace(server);
    WriteSettings(serving->Url("/api"));
  }

  // Replaces the whole file; an empty `gameServer` names no server but keeps the store page.
  void WriteSettings(const std::string& gameServer) const {
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json")
        << fmt::format(R"({{"GameServer": "{}", "StorePage": "https://store.example/wexo"}})", gameServer);
  }

  Outcome Play(const std::string& script) const {
    return Drive(script, folder, fmt::format("--data-dir '{}'", data.string()));
  }

  std::string Log() const { return Files::Read(data / "wexo-drive.log"); }

  std::filesystem::path folder = MakeTemporaryFolder();
  std::filesystem::path data = folder / "data";
  std::string version = R"({"updateExists": false, "lockApp": false})";
  std::string asking;
  std::atomic<int> asked = 0;
  httplib::Server server;
  // Declared last so that it is destroyed, and its thread joined, before the server and the fields
  // that the handlers use.
  std::optional<Serving> serving;
};

// The tap brings up the gate; after the digits 1, 9, 8, 0 the overlay must be gone and the log
// must name the store page.
TEST_F(VersionCheck, AnUpdateSlidesItsButtonInAndItOpensTheStoreBehindTheGate) {
  version = R"({"updateExists": true, "lockApp": false})";
  const Outcome outcome = Play(R"(wait-scene RidoVarirStart
wait 2
expect node UpdateButton screen != null
expect node AppLocked activeInHierarchy = false
tap UpdateButton
wait 1.5
expect node ParentalLock/Landscape/Panel activeInHierarchy = true
expect scene RidoVarirStart
tap Landscape/Panel/Keypad/Key1
tap Landscape/Panel/Keypad/Key9
tap Landscape/Panel/Keypad/Key8
tap Landscape/Panel/Keypad/Key0
wait 2
expect node ParentalLock/Landscape/Overlay activeInHierarchy = false
)");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(asked, 1);
  const Data body = Data::FromJson(asking);
  EXPECT_EQ(body["version"], Data("0.1.0"));
  EXPECT_TRUE(body.Find("platform"));
  EXPECT_THAT(Log(), testing::HasSubstr("Opening https://store.example/wexo"));
}

TEST_F(VersionCheck, WithNoUpdateTheButtonStaysAwayAndNothingOpens) {
  const Outcome outcome = Play(R"(wait-scene RidoVarirStart
wait 2
expect node UpdateButton screen = null
)");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("Opening https://store.example")));
}

TEST_F(VersionCheck, ALockCoversTheStartScreenAlsoAfterARestartOffline) {
  version = R"({"updateExists": true, "lockApp": true})";
  const std::string locked = R"(wait-scene RidoVarirStart
wait 2
expect node AppLocked activeInHierarchy = true
tap Play
wait 3
expect scene RidoVarirStart
shot locked.png
)";
  Outcome outcome = Play(locked);
  // Ends the test on failure, since the later runs rest on the lock this one saved.
  ASSERT_EQ(outcome.status, 0) << outcome.output;

  // No server now: the lock is remembered.
  serving.reset();
  WriteSettings("");
  outcome = Play(locked);
  EXPECT_EQ(outcome.status, 0) << outcome.output;

  // A server that lifts the lock lifts it for good.
  httplib::Server lifting;
  lifting.Post("/api/accounts", [](auto&, httplib::Response& answer) { answer.body = R"({"token": "a.b.c"})"; });
  lifting.Post("/api/version",
               [](auto&, httplib::Response& answer) { answer.body = R"({"updateExists": false, "lockApp": false})"; });
  const Serving liftingServing(lifting);
  WriteSettings(liftingServing.Url("/api"));
  const std::string unlocked = R"(wait-scene RidoVarirStart
wait 2
expect node AppLocked activeInHierarchy = false
)";
  EXPECT_EQ(Play(unlocked).status, 0);
  // With no server named again, this run can only go by what the run before it saved.
  WriteSettings("");
  outcome = Play(unlocked);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(VersionCheck, AnUnreadableAnswerChangesNothing) {
  // Well-formed JSON, but with text where the other answers have a boolean, and without `lockApp`.
  version = R"({"updateExists": "perhaps"})";
  const Outcome outcome = Play(R"(expect-error while parsing response
wait-scene RidoVarirStart
wait 2
expect node UpdateButton screen = null
expect node AppLocked activeInHierarchy = false
)");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace
