/*
 * Checks the helpers that time things: Metrix sums named pairs of Begin and End, BuildTime reports
 * on tools and scenes, and Timestamp converts dates to numbers and back. Game time is moved on by
 * stepping frames, so the sums are compared with a tolerance.
 */
#include "qa/diagnostics/BuildTime.h"
#include "qa/diagnostics/Metrix.h"
#include "qa/diagnostics/Timestamp.h"
#include "tests/support/Support.h"

namespace {

TEST(Metrix, AddsUpItsPairsAndTellsOfANameThatNeverBegan) {
  LogCapture log;
  Metrix::ResetAll();
  Metrix::End("never");
  EXPECT_TRUE(log.Contains("WHAT? .. could not fined metri named -> never"));
  EXPECT_EQ(Metrix::TotalTime("never"), 0);
  for (int pair = 0; pair < 2; ++pair) {
    Metrix::Begin("load");
    Frame::StepSeconds(1);
    Metrix::End("load");
  }
  EXPECT_NEAR(Metrix::TotalTime("load"), 2, 0.05);
  // The reset clears the two seconds summed so far but leaves this open pair running, so its End
  // still adds one second.
  Metrix::Begin("load");
  Metrix::ResetAll();
  Frame::StepSeconds(1);
  Metrix::End("load");
  EXPECT_NEAR(Metrix::TotalTime("load"), 1, 0.05);
}

TEST(BuildTime, WarnsOfAToolStartedTwiceAndReportsToolsAndScenes) {
  LogCapture log;
  BuildTime timing("bake");
  timing.Start();
  timing.StartTool("art");
  EXPECT_TRUE(log.warnings.empty());
  timing.StartTool("art");
  EXPECT_THAT(log.warnings, testing::ElementsAre("running art more than once"));
  timing.StopTool("sound");
  EXPECT_THAT(log.warnings.back(), "trying to stop sound that has not been started");
  timing.StartScene("Loft", "lights");
  timing.StopScene("Loft", "lights");
  timing.Stop();
  const std::string report = timing.Report();
  EXPECT_THAT(report, testing::HasSubstr("Tools:\n\t-art: "));
  EXPECT_THAT(report, testing::HasSubstr("Scenes:\n\t-Loft: Total: "));
  EXPECT_THAT(report, testing::HasSubstr("\t\t- lights: "));
}

TEST(Timestamp, ADateComesBackInWholeSeconds) {
  // The 750 milliseconds are lost in the cast to an integer.
  const UtcTime date = UtcTime(std::chrono::seconds(1'700'000'000) + std::chrono::milliseconds(750));
  EXPECT_EQ(Timestamp::ToDate(static_cast<int64_t>(Timestamp::FromDate(date))),
            UtcTime(std::chrono::seconds(1'700'000'000)));
  // A default UtcTime is 1970's first midnight, so timestamps count seconds from a start 719,162
  // days earlier.
  EXPECT_NEAR(Timestamp::FromDate(UtcTime()), 719'162.0 * 86'400, 0.001);
}

}  // namespace
