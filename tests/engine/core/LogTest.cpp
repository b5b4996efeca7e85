#include <thread>

#include "tests/engine/core/Probe.h"

TEST(Log, EveryThreadIsHeardWholeAndAListenerThatLogsIsNotHeardTwice) {
  constexpr int kThreads = 4, kLines = 200;
  LogCapture log;
  LogListener echo([](LogLevel, const std::string& message) { Log::Warning("echo of {}", message); });
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line) Log::Info("thread {} line {}", thread, line);
      });
    }
  }
  ASSERT_EQ(log.infos.size(), size_t{kThreads * kLines});
  EXPECT_THAT(log.warnings, IsEmpty());
  std::set<std::string> lines(log.infos.begin(), log.infos.end());
  EXPECT_EQ(lines.size(), log.infos.size());
  EXPECT_TRUE(lines.contains(fmt::format("thread {} line {}", kThreads - 1, kLines - 1)));
}
