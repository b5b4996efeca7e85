#include <httplib.h>

#include <atomic>

#include "engine/web/Network.h"
#include "host/ServiceSettings.h"
#include "online/services/ContinuousOnlineCheck.h"
#include "online/services/NetworkController.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"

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

  /// Runs frames, in real time, until the check answers.
  static std::optional<bool> Check(List<std::string> probes, float timeout) {
    ServiceSettings::Current().ConnectivityProbes = std::move(probes);
    std::optional<bool> online;
    NetworkController::I()->CheckInternetConnection([&](bool answer) { online = answer; }, timeout, false);
    for (int frame = 0; frame < 600 && !online; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frame::Step();
    }
    return online;
  }

  httplib::Server server;
  std::optional<Serving> serving;
  std::string silent;
  std::atomic<int> wrongAnswers = 0;
};

TEST_F(Connectivity, OneGoodAnswerIsEnoughAndWrongSlowOrNoAnswersAreOffline) {
  EXPECT_EQ(Check({serving->Url("/ok")}, 2), true);
  EXPECT_EQ(Check({serving->Url("/wrong"), silent, serving->Url("/ok")}, 2), true);
  EXPECT_EQ(Check({serving->Url("/wrong")}, 2), false);
  EXPECT_EQ(Check({silent}, 2), false);
  EXPECT_EQ(Check({serving->Url("/slow")}, 0.5f), false);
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
  for (int frame = 0; frame < 5 * Time::kFramesPerSecond && !watcher->IsOnline(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frame::Step();
  }
  EXPECT_TRUE(watcher->IsOnline());
  DestroyNow(watcher->node());
}

// Where the network was up all along, an offline answer stands until the next round.
TEST_F(Connectivity, AnOfflineAnswerWithTheNetworkUpAllAlongIsCheckedAgainOnlyAtTheNextRound) {
  Network::Pretend(Reachability::LocalAreaNetwork);
  ServiceSettings::Current().ConnectivityProbes = {serving->Url("/wrong")};
  const Ref<ContinuousOnlineCheck> watcher = ContinuousOnlineCheck::Instance();
  for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frame::Step();
  }
  EXPECT_FALSE(watcher->IsOnline());
  EXPECT_EQ(wrongAnswers, 1);
  DestroyNow(watcher->node());
}

}  // namespace
