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
  EXPECT_EQ(PlaysetPlugin::GetStartScene()->Title, "RidoVarirStart");
  EXPECT_EQ(PlaysetPlugin::GetMap()->Title, "GlobeMap");
  // The locations are the sibling's, which the combined app carries.
  EXPECT_EQ(PlaysetPlugin::GetOriginalAppNameOfScene("LoftApartment"), "Kelo Vimo City");
  EXPECT_EQ(PlaysetPlugin::GetOriginalAppNameOfScene("Nowhere"), "");
}

}  // namespace
