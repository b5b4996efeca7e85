#include "engine/storage/Preferences.h"
#include "engine/web/Network.h"
#include "host/DesktopHost.h"
#include "host/ServiceSettings.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/WexoTokenProvider.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/StateIO.h"
#include "tests/support/StandInServer.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

using Mode = StandInServer::Mode;
using GiftState = GiftSaveState::GiftState;

List<std::string> Ids(const List<GiftServiceManager::GiftInfo>& gifts) {
  List<std::string> ids;
  for (const auto& gift : gifts) ids.Add(gift.giftId);
  return ids;
}

/// The gifts of the gift file on the disk, as the next run would find them.
GiftsSaveData GiftFile() { return GiftsSaveData::Load(StateIO::ReadGifts()); }

/// The gift service of a game whose library holds four gifts, talking to the stand-in server.
class GiftService : public testing::Test {
 protected:
  GiftService() {
    Ref<GiftLibrary> library = Assets::Create<GiftLibrary>();
    for (const char* name : {"Kite_261103", "Drum_261001", "Boat_261215", "Sled_261120"}) {
      Ref<Gift> gift = Assets::Create<Gift>();
      gift->Name = name;
      library->gifts.Add(gift);
    }
    Assets::Register("GiftLibrary", library);
    GiftSerializationManager::LoadSaveData();
    GiftServiceManager::unlockableGifts.Clear();
    GiftServiceManager::unlockedGifts.Clear();
    GiftServiceManager::unsyncedGifts.reset();
    GiftServiceManager::nextGiftRequestTime = 0;

    ServiceSettings::Current() = {};
    Host::Install(std::make_unique<DesktopHost>());
    Network::Pretend(Reachability::LocalAreaNetwork);
    KeloServerAPI::Init(std::make_shared<WexoTokenProvider>());
    ServiceSettings::Current().GameServer = server.GameServer();
    ServiceSettings::Current().ConnectivityProbes = {server.Probe()};
    service = GiftServiceManager::I();
  }
  ~GiftService() override {
    EXPECT_TRUE(LetTransfersEnd(server));
    Network::Pretend({});
    ServiceSettings::Current() = {};
  }

  bool RunUntil(const std::function<bool()>& done, int frames = 600) { return RunFramesUntil(server, done, frames); }
  /// Game time passes with every transfer answered in time, the probes of the connectivity check included.
  void RunSeconds(float seconds) {
    RunUntil([] { return false; }, static_cast<int>(seconds * Time::kFramesPerSecond));
  }
  bool RunUntilGiftRequests(int count) {
    return RunUntil([&] { return server.GiftRequests().Count() >= count; });
  }
  static constexpr float kAnswered = 3000;     ///< Seconds to the next poll, at least, once an answer came.
  static constexpr float kNoAnswerYet = 1000;  ///< Seconds: less, and further off than a wait for an answer lasts.

  /// Until the answer to the latest request has been applied: it puts the next poll an hour off. A poll put off so by
  /// the last answer is put off by less first, since an answer a frame after that one may set the very same time again
  /// once a long run's game time has grown so large that a frame is a step or two of its float.
  bool RunUntilAnswered() {
    if (GiftServiceManager::nextGiftRequestTime > Time::Now() + kAnswered)
      GiftServiceManager::nextGiftRequestTime = Time::Now() + kNoAnswerYet;
    return RunUntil([] { return GiftServiceManager::nextGiftRequestTime > Time::Now() + kAnswered; });
  }

  TestWorld world;
  StandInServer server;
  Ref<GiftServiceManager> service;
};

TEST_F(GiftService, OfflineOrWithoutAServerNothingIsSent) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"no game server", [] { ServiceSettings::Current().GameServer.clear(); }},
      {"no network", [] { Network::Pretend(Reachability::None); }},
      {"nothing answers the probes", [] { ServiceSettings::Current().ConnectivityProbes.Clear(); }},
  };
  for (const auto& [name, cut] : cases) {
    cut();
    server.AddGift("Kite_261103", "2026-11-03");
    GiftServiceManager::ForceNewGiftRequest();
    Frame::StepSeconds(40);
    EXPECT_TRUE(server.Requests().Empty()) << name;
    EXPECT_FALSE(GiftServiceManager::HasUnlockableGifts()) << name;
    ServiceSettings::Current().GameServer = server.GameServer();
    ServiceSettings::Current().ConnectivityProbes = {server.Probe()};
    Network::Pretend(Reachability::LocalAreaNetwork);
  }
}

TEST_F(GiftService, AGoodAnswerOffersKnownGiftsEarliestFirstAndKeepsWhatWasReceivedElsewhere) {
  server.AddGift("Kite_261103", "2026-11-03");
  server.AddGift("Drum_261001", "2026-10-01");
  server.AddGift("Unknown_261002", "2026-10-02");
  server.AddGift("Boat_261215", "2026-12-15");
  server.AddGift("Sled_261120", "2026-11-20");
  server.MarkReceived("Boat_261215");
  // One the device holds and the server has not heard of; the server already has the other.
  GiftSerializationManager::SaveGift("Sled_261120", GiftState::Opened, {2026, 11, 20}, false);
  server.MarkReceived("Sled_261120");
  GiftSerializationManager::SaveGift("Kite_261103", GiftState::Unopened, {2026, 11, 3}, false);

  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_EQ(server.GiftRequests().Count(), 1);
  EXPECT_EQ(server.GiftRequests()[0].method, "GET");
  EXPECT_EQ(server.GiftRequests()[0].body, "");
  EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), List<std::string>{"Drum_261001"});
  EXPECT_TRUE(GiftServiceManager::unlockedGifts.Contains("Boat_261215"));
  EXPECT_FALSE(GiftSerializationManager::SaveData().Gifts.Contains("Unknown_261002"));
  const Shared<GiftSaveState> boat = GiftSerializationManager::SaveData().Gifts.GetOr("Boat_261215");
  ASSERT_TRUE(boat);
  EXPECT_EQ(boat->State, GiftState::Opened);
  EXPECT_TRUE(boat->IsReset);
  EXPECT_EQ(boat->Date, (GiftDate{2026, 12, 15}));
  EXPECT_EQ(Preferences::GetString(GiftServiceManager::kUnsyncedGiftsKey), "Kite_261103");
  EXPECT_NEAR(GiftServiceManager::nextGiftRequestTime, Time::Now() + 3600, 1);
}

TEST_F(GiftService, BadAnswersChangeNothingAndTheNextPollComesFiveMinutesLater) {
  const std::pair<Mode, const char*> cases[] = {
      {Mode::Fail, ""},
      {Mode::Garbage, "{\"unlockableGifts\": ["},
      {Mode::Garbage, "[1, 2]"},
      {Mode::Garbage, R"({"unlockableGifts": []})"},
      {Mode::Garbage, R"({"unlockableGifts": [{"giftId": 7, "startDate": "2026-11-03"}], "unlockedGifts": []})"},
      {Mode::Garbage, R"({"unlockableGifts": [{"giftId": "Kite_261103", "startDate": "soon"}], "unlockedGifts": []})"},
      {Mode::Garbage, R"({"unlockableGifts": [], "unlockedGifts": [{"giftId": "Kite_261103", "startDate": null}]})"},
      {Mode::Stall, ""},
  };
  LogCapture log;
  int requests = 0;
  for (const auto& [mode, text] : cases) {
    GiftServiceManager::unlockableGifts = {{.giftId = "Drum_261001"}};
    server.SetMode(mode);
    server.SetGarbage(text);
    GiftServiceManager::ForceNewGiftRequest();
    KeloServerAPI::ClearCacheResponse("/gifts");
    ASSERT_TRUE(RunUntilGiftRequests(++requests)) << text;
    const float polled = Time::Now();
    RunSeconds(25);  // Longer than any request waits.
    server.Release();
    EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), List<std::string>{"Drum_261001"}) << text;
    EXPECT_TRUE(GiftSerializationManager::SaveData().Gifts.Empty()) << text;
    EXPECT_NEAR(GiftServiceManager::nextGiftRequestTime, polled + 300, 1) << text;
  }
  server.SetMode(Mode::Fail);
  RunSeconds(270);
  EXPECT_EQ(server.GiftRequests().Count(), requests);
  ASSERT_TRUE(RunUntilGiftRequests(requests + 1));
}

TEST_F(GiftService, NothingInAnAnswerBeyondItsBoundsBecomesAGift) {
  const auto answer = [](const std::string& unlockable, const std::string& unlocked = "") {
    return fmt::format(R"({{"unlockableGifts": [{}], "unlockedGifts": [{}]}})", unlockable, unlocked);
  };
  std::string many;
  for (int i = 0; i < 2001; ++i) many += R"({"giftId": "Kite_261103", "startDate": "2026-11-03"},)";
  many.pop_back();
  const std::string huge(300 << 10, ' ');
  const std::pair<std::string, List<std::string>> cases[] = {
      {answer(R"({"GIFTID": "Kite_261103", "startdate": "2026-11-03T08:30:00.250+02:00", "Extra": {}})"),
       {"Kite_261103"}},
      {answer(R"({"giftId": "../../../gift_save_data.dat", "startDate": "2026-11-03"})"), {}},
      {answer(R"({"giftId": "GlobeMap", "startDate": "2026-11-03"})"), {}},
      {answer(R"({"giftId": "Kite_261103", "startDate": "1970-01-01T00:00:00Z"})"), {}},
      {answer(R"({"giftId": "Kite_261103", "startDate": "3026-11-03"})"), {}},
      {answer(R"({"giftId": "Kite_261103", "startDate": "2635-01-02"})"), {}},  // Past what the clock can hold.
      {answer(R"({"giftId": "Kite_261103"})"), {}},
      {answer(R"({"giftId": "Kite_261103", "startDate": "2026-11-03", "requiredVersion": 1e99})"), {}},
      {answer(many), {}},
      {answer(R"({"giftId": "Kite_261103", "startDate": "2026-11-03"})") + huge, {}},
      {answer("", R"({"giftId": "GlobeMap", "startDate": "2026-11-03"})"), {}},
  };
  LogCapture log;
  for (const auto& [text, expected] : cases) {
    GiftServiceManager::unlockableGifts.Clear();
    server.SetMode(Mode::Garbage);
    server.SetGarbage(text);
    GiftServiceManager::ForceNewGiftRequest();
    KeloServerAPI::ClearCacheResponse("/gifts");
    const int requests = server.GiftRequests().Count();
    ASSERT_TRUE(RunUntilGiftRequests(requests + 1)) << text.substr(0, 200);
    RunSeconds(0.05f);  // Its answer has come and been read, whatever came of it.
    EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), expected) << text.substr(0, 200);
    EXPECT_TRUE(GiftSerializationManager::SaveData().Gifts.Empty()) << text.substr(0, 200);
  }
}

TEST_F(GiftService, AClaimedGiftIsInTheGiftFileBeforeItIsReportedAndIsNeverOfferedAgain) {
  server.AddGift("Kite_261103", "2026-11-03");
  server.AddGift("Drum_261001", "2026-10-01");
  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_EQ(Ids(GiftServiceManager::unlockableGifts), (List<std::string>{"Drum_261001", "Kite_261103"}));

  // A lagging server goes on offering what it was told of.
  server.SetIgnoreReports(true);
  bool told = false;
  GiftSerializationManager::OnReceiveGift.Add([&] { told = true; });
  const Ref<Gift> drum = GiftSerializationManager::ReceiveNextGift();
  GiftSerializationManager::OnReceiveGift.Clear();
  ASSERT_TRUE(drum);
  EXPECT_EQ(drum->Name, "Drum_261001");
  EXPECT_TRUE(told);
  const Shared<GiftSaveState> stored = GiftFile().Gifts.GetOr("Drum_261001");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->State, GiftState::Unopened);
  EXPECT_TRUE(stored->IsReset);  // Its item is not in any saved location yet.
  EXPECT_FALSE(GiftSerializationManager::SaveData().Gifts.GetOr("Drum_261001")->IsReset);

  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_EQ(server.GiftRequests().Count(), 2);
  EXPECT_EQ(server.GiftRequests()[1].method, "POST");
  EXPECT_EQ(Data::FromJson(server.GiftRequests()[1].body), Data(Data::Map{{"gifts", Data::Array{"Drum_261001"}}}));
  EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), List<std::string>{"Kite_261103"});
  EXPECT_EQ(Preferences::GetString(GiftServiceManager::kUnsyncedGiftsKey), "Drum_261001");

  // Once the server keeps what it is told, both are received and nothing waits to be reported.
  server.SetIgnoreReports(false);
  const Ref<Gift> kite = GiftSerializationManager::ReceiveNextGift();
  ASSERT_TRUE(kite);
  EXPECT_EQ(kite->Name, "Kite_261103");
  EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.Count(), 2);
  EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.GetOr("Drum_261001")->State, GiftState::Unopened);

  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_EQ(server.GiftRequests().Count(), 3);
  EXPECT_EQ(Data::FromJson(server.GiftRequests()[2].body).Find("gifts")->AsArray().back(), Data("Kite_261103"));
  EXPECT_FALSE(GiftServiceManager::HasUnlockableGifts());
  EXPECT_EQ(Preferences::GetString(GiftServiceManager::kUnsyncedGiftsKey), "");
  EXPECT_EQ(GiftServiceManager::unlockedGifts.Count(), 2);
}

TEST_F(GiftService, AGiftTheDeviceHoldsIsNeverHandedOutAgain) {
  server.SetMode(Mode::Garbage);
  server.SetGarbage(R"({"unlockableGifts": [{"giftId": "Kite_261103", "startDate": "2026-11-03"},
                                           {"giftId": "Kite_261103", "startDate": "2026-11-03"}],
                        "unlockedGifts": []})");
  ASSERT_TRUE(RunUntilAnswered());
  EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), List<std::string>{"Kite_261103"});

  // Should it wait twice all the same, or be held since it was offered, a second claim would bring a second kite and
  // shut the one that was opened.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"waiting twice",
       [] {
         GiftServiceManager::unlockableGifts = {{.giftId = "Kite_261103"}, {.giftId = "Kite_261103"}};
         ASSERT_TRUE(GiftSerializationManager::ReceiveNextGift());
         GiftSerializationManager::UnwrapGift("Kite_261103");
       }},
      {"set out for everyone since",
       [] {
         GiftServiceManager::unlockableGifts = {{.giftId = "Kite_261103"}};
         GiftSerializationManager::SaveGift("Kite_261103", GiftState::Opened, {2026, 11, 3}, true);
       }},
  };
  for (const auto& [name, offer] : cases) {
    GiftSerializationManager::SaveData().Gifts.Clear();
    offer();
    LogCapture log;
    EXPECT_FALSE(GiftSerializationManager::ReceiveNextGift()) << name;
    EXPECT_FALSE(GiftServiceManager::HasUnlockableGifts()) << name;
    EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.GetOr("Kite_261103")->State, GiftState::Opened) << name;
  }
}

TEST_F(GiftService, AClaimThatCannotBeWrittenHandsOutNothing) {
  LogCapture log;
  EXPECT_FALSE(GiftSerializationManager::ReceiveNextGift());
  EXPECT_TRUE(log.Contains("Trying to get pending gift when there are none."));

  GiftServiceManager::unlockableGifts = {{.giftId = "Kite_261103"}};
  world.Disk->SetFull(true);
  EXPECT_FALSE(GiftSerializationManager::ReceiveNextGift());
  world.Disk->SetFull(false);
  EXPECT_EQ(Ids(GiftServiceManager::unlockableGifts), List<std::string>{"Kite_261103"});
  EXPECT_TRUE(GiftSerializationManager::SaveData().Gifts.Empty());
  RunSeconds(0.1f);
  for (const StandInServer::Request& request : server.GiftRequests()) EXPECT_EQ(request.body, "");
}

TEST_F(GiftService, GiftsToReportSurviveARestartAndAreSentWithTheFirstPoll) {
  Preferences::SetString(GiftServiceManager::kUnsyncedGiftsKey, "Kite_261103,Drum_261001");
  GiftServiceManager::ReadUnsyncedGifts();
  ASSERT_TRUE(RunUntilGiftRequests(1));
  EXPECT_EQ(server.GiftRequests()[0].method, "POST");
  EXPECT_EQ(Data::FromJson(server.GiftRequests()[0].body),
            Data(Data::Map{{"gifts", Data::Array{"Kite_261103", "Drum_261001"}}}));
}

// The disk fails at every step of a claim in turn, and the program is killed or the power cut right there.
TEST_F(GiftService, AClaimCutShortAnywhereLeavesTheGiftUnclaimedOrClaimedOnce) {
  const std::string offer = R"({"unlockableGifts": [{"giftId": "Kite_261103", "startDate": "2026-11-03"}],
                                 "unlockedGifts": []})";
  const std::shared_ptr<FakeDisk> start = world.Disk->Copy();
  int operation = 0;
  for (bool reachedTheEnd = false; !reachedTheEnd; ++operation) {
    for (bool powerCut : {false, true}) {
      SCOPED_TRACE(testing::Message() << "operation " << operation << (powerCut ? ", power cut" : ", killed"));
      world.Restart(start->Copy());
      GiftSerializationManager::LoadSaveData();
      GiftServiceManager::unlockableGifts = {{.giftId = "Kite_261103", .startDate = std::chrono::sys_days{}}};
      world.Disk->FailAfter(operation, FakeDisk::Failure::ForGood);
      Ref<Gift> received;
      {
        LogCapture log;
        received = GiftSerializationManager::ReceiveNextGift();
      }
      reachedTheEnd = !world.Disk->HasFailed();
      powerCut ? world.Disk->CutPower() : world.Disk->Mend();

      world.Restart();
      GiftSerializationManager::LoadSaveData();
      const Shared<GiftSaveState> stored = GiftSerializationManager::SaveData().Gifts.GetOr("Kite_261103");
      if (received) ASSERT_TRUE(stored);
      if (stored) {
        // Not in any saved location yet, so the post office hands it out once more, as its own.
        EXPECT_EQ(stored->State, GiftState::Unopened);
        EXPECT_TRUE(stored->IsReset);
      }
      // Whatever the server says, a held gift is not offered a second time.
      GiftServiceManager::GiftService().GiftRequestCallback({.httpStatusCode = 200, .body = Data::FromJson(offer)});
      EXPECT_EQ(GiftServiceManager::HasUnlockableGifts(), !stored);
    }
  }
  EXPECT_GT(operation, 2);
}

}  // namespace
