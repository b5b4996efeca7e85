#include <httplib.h>

#include "tests/support/Support.h"
#include "tools/drive/StandIn.h"

namespace {

using drive::StandInServices;

/// What the stand-in game server says to one request, or -1 for a status when nobody answers in time.
struct Heard {
  int status = -1;
  std::string body;
};

// Any method but GET goes out as a POST with a JSON body.
Heard Ask(const StandInServices& services, const std::string& method, const std::string& path,
          const std::string& body = "") {
  httplib::Client client(services.GameServer());
  // One second each for connecting and reading keeps a stalled or absent server from hanging the
  // test; the request then comes back as -1.
  client.set_connection_timeout(1);
  client.set_read_timeout(1);
  const httplib::Result result = method == "GET" ? client.Get(path) : client.Post(path, body, "application/json");
  return result ? Heard{result->status, result->body} : Heard{};
}

TEST(StandIn, TheGameServerServesItsCalendarAndTakesReports) {
  StandInServices services;
  StandInServices::Tell(services.Address(), "gift Dino_260603 2026-06-03");
  EXPECT_EQ(Ask(services, "GET", "/probe").status, 200);
  EXPECT_THAT(Ask(services, "POST", "/api/accounts").body, testing::HasSubstr("\"token\""));
  const Data waiting = Data::FromJson(Ask(services, "GET", "/api/gifts").body);
  ASSERT_EQ(waiting["unlockableGifts"].AsArray().size(), 1u);
  EXPECT_EQ(waiting["unlockableGifts"].AsArray()[0]["giftId"].AsText(), "Dino_260603");
  // The order names only a day, and the calendar gives it as midnight in UTC.
  EXPECT_EQ(waiting["unlockableGifts"].AsArray()[0]["startDate"].AsText(), "2026-06-03T00:00:00Z");
  // Reporting a gift moves it from unlockable to unlocked, and the reply already shows the
  // calendar after the move.
  const Data received = Data::FromJson(Ask(services, "POST", "/api/gifts", R"({"gifts": ["Dino_260603"]})").body);
  EXPECT_TRUE(received["unlockableGifts"].AsArray().empty());
  EXPECT_EQ(received["unlockedGifts"].AsArray()[0]["giftId"].AsText(), "Dino_260603");
}

TEST(StandIn, TheGameServerMisbehavesAsItIsTold) {
  StandInServices services;
  StandInServices::Tell(services.Address(), "fail");
  EXPECT_EQ(Ask(services, "GET", "/api/gifts").status, 500);
  StandInServices::Tell(services.Address(), "garbage <html> down");
  const Heard garbage = Ask(services, "GET", "/api/gifts");
  EXPECT_EQ(garbage.status, 200);
  EXPECT_EQ(garbage.body, "<html> down");
  StandInServices::Tell(services.Address(), "stall");
  EXPECT_EQ(Ask(services, "GET", "/api/gifts").status, -1);
  EXPECT_EQ(Ask(services, "GET", "/probe").status, 200) << "a stalled request holds up nothing else";
  StandInServices::Tell(services.Address(), "away");
  // Being away silences /probe as well, which a stall left answering.
  EXPECT_EQ(Ask(services, "GET", "/probe").status, -1);
  StandInServices::Tell(services.Address(), "back");
  StandInServices::Tell(services.Address(), "answer");
  EXPECT_EQ(Ask(services, "GET", "/api/gifts").status, 200);
  EXPECT_THROW(StandInServices::Tell(services.Address(), "dance"), std::runtime_error);
}

// What the game sends is outside input: a report it cannot read is refused, and changes nothing.
TEST(StandIn, TheGameServerRefusesAReportItCannotRead) {
  StandInServices services;
  StandInServices::Tell(services.Address(), "gift Dino_260603 2026-06-03");
  // The last body has a good id before a 7. Taking entries one by one until the bad one would
  // already have moved the gift, and the check below would find none waiting.
  for (const char* body :
       {"not json", "[1]", R"({"gift": []})", R"({"gifts": "Dino_260603"})", R"({"gifts": ["Dino_260603", 7]})"})
    EXPECT_EQ(Ask(services, "POST", "/api/gifts", body).status, 400) << body;
  const Data waiting = Data::FromJson(Ask(services, "GET", "/api/gifts").body);
  EXPECT_EQ(waiting["unlockableGifts"].AsArray().size(), 1u);
}

}  // namespace
