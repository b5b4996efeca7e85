/*
 * Starts the whole game by script to check that the tester's trigger and tool exist only with
 * --qa, and that a bad entry on one of the tool's pages is reported at the next start.
 */
#include "engine/storage/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace {

constexpr const char* kFiveFingersThrice = R"(tap 50%,50% fingers 5
tap 50%,50% fingers 5
tap 50%,50% fingers 5
wait 0.3
)";

TEST(QAToolInitializer, OnlyAGameStartedForTestersHasTheTrigger) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::string script = std::string("wait-scene RidoVarirStart\n") + kFiveFingersThrice;
  // The same taps are played in both runs, so the flag alone makes the difference.
  Outcome outcome = Drive(script + "expect no node QATrigger\nexpect no node QATool\n", folder);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  outcome = Drive(script + "expect node QATrigger\nexpect node QATool\n", folder, "--qa");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST(QAToolInitializer, AFarPlaneThatIsNoNumberIsReportedAsACrashAtTheNextStart) {
  const std::filesystem::path folder = MakeTemporaryFolder(), data = folder / "data";
  // The "x" raises the expected error and leaves the camera's Far above 1. The restart matters,
  // since "App Crashed" is logged when the game comes up again.
  const Outcome outcome = Drive(std::string("expect-error \"'x' is no number\"\nwait-scene RidoVarirStart\n") +
                                    kFiveFingersThrice + R"(tap Header/Next
tap Header/Next
tap Header/Next
drag 78%,20% to 78%,60% in 0.4
wait 1
tap FarPlane
type x
key return
wait 0.2
expect node "Main Camera" Camera.Far > 1
restart
wait-scene RidoVarirStart
)",
                                folder, fmt::format("--qa --data-dir '{}'", data.string()));
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // The named data folder keeps events.log readable once the game has ended.
  EXPECT_THAT(Files::Read(data / "events.log"), testing::HasSubstr("App Crashed"));
}

}  // namespace
