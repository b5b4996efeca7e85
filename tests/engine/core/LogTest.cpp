/*
 * Logs from four threads at once into a LogCapture to see that no line is lost or doubled, then
 * checks how Log::Excerpt cuts and masks text.
 */
#include <thread>

#include "tests/engine/core/Probe.h"

TEST(Log, EveryThreadIsHeardWholeAndAListenerThatLogsIsNotHeardTwice) {
  constexpr int kThreads = 4, kLines = 200;
  LogCapture log;
  // Its own warning must not come back to the listeners, or it would echo without end;
  // log.warnings stays empty to show that.
  LogListener echo([](LogLevel, const std::string& message) { Log::Warning("echo of {}", message); });
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line) Log::Info("thread {} line {}", thread, line);
      });
    }
  }
  // The threads were joined as their vector left its scope, so the count is final: 4 * 200 = 800.
  ASSERT_EQ(log.infos.size(), size_t{kThreads * kLines});
  EXPECT_THAT(log.warnings, IsEmpty());
  std::set<std::string> lines(log.infos.begin(), log.infos.end());
  EXPECT_EQ(lines.size(), log.infos.size());
  EXPECT_TRUE(lines.contains(fmt::format("thread {} line {}", kThreads - 1, kLines - 1)));
}

// What a server says goes into the log only in part, and only as text that a person can read there.
TEST(Log, AnExcerptIsShortAndPrintable) {
  // A control character, an invalid byte and a three-byte direction mark become one question mark
  // apiece; valid letters beyond ASCII stay.
  const std::pair<std::string, std::string> cases[] = {
      {"not json at all", "not json at all"},
      {"line\nbreak\ttab\x1b[2J", "line?break?tab?[2J"},
      {"\xff\xfe half", "?? half"},
      {"s\xc3\xa5 gl\xc3\xa4"
       "d",
       "s\xc3\xa5 gl\xc3\xa4"
       "d"},
      {"right\xe2\x80\xaeleft", "right?left"},
      {std::string(1000, 'x'), std::string(Log::kExcerptLength, 'x') + "... (700 more characters)"},
  };
  for (const auto& [text, excerpt] : cases) EXPECT_EQ(Log::Excerpt(text), excerpt);
}
