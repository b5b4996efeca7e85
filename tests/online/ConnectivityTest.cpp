#include <httplib.h>

#include <atomic>

#include "engine/web/Network.h"
#include "host/ServiceSettings.h"
#include "online/services/ContinuousOnlineCheck.h"
#include "online/services/NetworkController.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"
#include "tests/support/Transfers.h"

namespace {

/// Probes on a server of this machine that answers well, wrongly, slowly or not at all.
class Connectivity : public testing::Test {
 protected:
  Connectivity() {
    server.Get("/ok", [](auto&, httplib::Response& answer) { answer.body = "ok"; });
    server.Get("/wrong", [this](auto&, httplib::Response& answer) {
      ++wrongAnswers;
      answer.status = 503;
    });
    server.Get("/slow", [](auto&, httplib::Response& answer) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      answer.body = "late";
    });
    // What a probe sent while the network was down comes to, a while after.
    server.Get("/lost", [](auto&, httplib::Response& answer) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      answer.status = 503;
    });
    serving.emplace(server);
    httplib::Server closed;
    silent = fmt::format("http://127.0.0.1:{}/", closed.bind_to_any_port("127.0.0.1"));
  }
  ~Connectivity() override {
    ServiceSettings::Current() = {};
    Network::Pretend({});
  }

  /// Runs frames until the check answers, each once the probes have been answered, but for the `unanswered` ones
  /// (silent or slow), which the check's own time must outlast.
  static std::optional<bool> Check(List<std::string> probes, float timeout, int unanswered = 0) {
    ServiceSettings::Current().ConnectivityProbes = std::move(probes);
    std::optional<bool> online;
    NetworkController::I()->CheckInternetConnection([&](bool answer) { online = answer; }, timeout, false);
    StepAfterTransfersUntil([&] { return online.has_value(); }, 600, [=] { return unanswered; });
    return online;
  }

  httplib::Server server;
  std::optional<Serving> serving;
  std::string silent;
  std::atomic<int> wrongAnswers = 0;
};

TEST_F(Connectivity, OneGoodAnswerIsEnoughAndWrongSlowOrNoAnswersAreOffline) {
  EXPECT_EQ(Check({serving->Url("/ok")}, 2), true);
  EXPECT_EQ(Check({serving->Url("/wrong"), silent, serving->Url("/ok")}, 2, 1), true);
  EXPECT_EQ(Check({serving->Url("/wrong")}, 2), false);
  EXPECT_EQ(Check({silent}, 2, 1), false);
  EXPECT_EQ(Check({serving->Url("/slow")}, 0.5f, 1), false);
}

TEST_F(Connectivity, WithNoProbesTheAnswerIsOfflineAtOnceAndNothingIsLogged) {
  LogCapture log;
  std::optional<bool> online;
  NetworkController::I()->CheckInternetConnection([&](bool answer) { online = answer; }, 2, false);
  EXPECT_EQ(online, false);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(log.warnings.empty());
}

// A check that began while the network was down tells nothing of the network that has come up since: the watcher
// asks again at once, and does not wait for its next round.
TEST_F(Connectivity, ANetworkThatComesUpDuringACheckBegunWithoutItIsCheckedAgainAtOnce) {
  Network::Pretend(Reachability::None);
  ServiceSettings::Current().ConnectivityProbes = {serving->Url("/lost")};
  const Ref<ContinuousOnlineCheck> watcher = ContinuousOnlineCheck::Instance();
  Frame::Step();
  Network::Pretend(Reachability::LocalAreaNetwork);
  ServiceSettings::Current().ConnectivityProbes = {serving->Url("/ok")};
  EXPECT_TRUE(StepAfterTransfersUntil([&] { return watcher->IsOnline(); }, 5 * Time::kFramesPerSecond));
  DestroyNow(watcher->node());
}

// Where the network was up all along, an offline answer stands until the next round.
TEST_F(Connectivity, AnOfflineAnswerWithTheNetworkUpAllAlongIsCheckedAgainOnlyAtTheNextRound) {
  Network::Pretend(Reachability::LocalAreaNetwork);
  ServiceSettings::Current().ConnectivityProbes = {serving->Url("/wrong")};
  const Ref<ContinuousOnlineCheck> watcher = ContinuousOnlineCheck::Instance();
  for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) StepAfterTransfers();
  EXPECT_FALSE(watcher->IsOnline());
  EXPECT_EQ(wrongAnswers, 1);
  DestroyNow(watcher->node());
}

}  // namespace
