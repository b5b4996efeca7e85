/*
 * Checks which apps and scenes PlaysetPlugin offers, with no data of the tests' own. The start
 * scene follows the date, so the virtual clock is set before each question about it: one test pins
 * the scene of 15 June 2026, the other walks from that day to the fourth to show three scenes
 * taking turns.
 */
#include "frame/PlaysetApp.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "tests/support/Support.h"

namespace {

TEST(PlaysetPlugin, TheShippedGameIsTheCombinedAppWithOneSiblingAndStartsAtItsStartScreen) {
  const List<Shared<PlaysetApp>>& apps = PlaysetPlugin::Apps();
  ASSERT_EQ(apps.Count(), 2);
  EXPECT_EQ(PlaysetPlugin::GetCurrentAppConfigurationID(), PlaysetPlugin::MEGA_APP_IDENTIFIER);
  EXPECT_EQ(PlaysetPlugin::GetIntroScene()->Title, "Intro");
  Time::SetVirtualUtc(std::chrono::sys_days{std::chrono::June / 15 / 2026});
  EXPECT_EQ(PlaysetPlugin::GetStartScene()->Title, "RidoVarirStart");
  EXPECT_EQ(PlaysetPlugin::GetMap()->Title, "GlobeMap");
  // The locations are the sibling's, which the combined app carries.
  EXPECT_EQ(PlaysetPlugin::GetOriginalAppNameOfScene("LoftApartment"), "Kelo Vimo City");
  EXPECT_EQ(PlaysetPlugin::GetOriginalAppNameOfScene("Nowhere"), "");
}

TEST(PlaysetPlugin, EachDayOpensOnTheNextStartScreenSoAllThreeComeRound) {
  using namespace std::chrono;
  const sys_days first = June / 15 / 2026;
  std::vector<std::string> seen;
  for (int day = 0; day < 3; ++day) {
    // The late hour is asked first and the clock then goes back 22 hours, so a choice that moved
    // on with each call would fail here.
    Time::SetVirtualUtc(first + days(day) + 23h);
    const std::string late = PlaysetPlugin::GetStartScene()->Title;
    Time::SetVirtualUtc(first + days(day) + 1h);
    EXPECT_EQ(PlaysetPlugin::GetStartScene()->Title, late) << "one start screen all day";
    EXPECT_THAT(seen, testing::Not(testing::Contains(late)));
    seen.push_back(late);
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre("RidoVarirStart", "RidoVarirStartStable", "RidoVarirStartSea"));
  Time::SetVirtualUtc(first + days(3));
  EXPECT_EQ(PlaysetPlugin::GetStartScene()->Title, seen[0]) << "and round again";
  Time::SetVirtualUtc(first + 10h + 10min);
}

}  // namespace
