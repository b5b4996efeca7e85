/*
 * Checks that a banner choice set in the remote config is read back field by field, and that text
 * which is no choice gives none and logs no error. Each read puts the text in the service
 * settings, refreshes the manager and asks the reader for the same key. The settings are shared by
 * the process, so the fixture's destructor puts them back to their defaults.
 */
#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "host/DesktopHost.h"
#include "host/ServiceSettings.h"
#include "kit/reachkit/Facade.h"
#include "online/config/RemoteConfigManager.h"
#include "online/config/banners/BannerRemoteConfigReader.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

namespace BannerRemoteConfigReader = Banners::BannerRemoteConfigReader;

class BannerRemoteConfig : public testing::Test {
 protected:
  BannerRemoteConfig() {
    Host::Install(std::make_unique<DesktopHost>());
    Files::Disk().CreateFolder(Files::DataFolder());
    TestWorld::Enter("RidoVarirStart");
    Kelo::ReachKit::Facade::OnApplicationStart();
  }
  ~BannerRemoteConfig() override { ServiceSettings::Current() = {}; }

  static std::optional<Banners::RemoteBannerData> Read(const std::string& text) {
    ServiceSettings::Current().RemoteConfig.Set("HD_INTERIOR_BANNER", text);
    // The refresh stands between setting and reading, so that a call sees its own text and not
    // that of the call before.
    RemoteConfigManager::I()->Refresh();
    return BannerRemoteConfigReader::GetRemoteBannerData("HD_INTERIOR_BANNER");
  }

  // As a member it is built before the constructor's body runs, so the world is there when Enter
  // is called.
  TestWorld world_;
};

TEST_F(BannerRemoteConfig, AChoiceIsReadAndTextThatIsNoChoiceGivesNone) {
  const std::optional<Banners::RemoteBannerData> choice =
      Read(R"({"Name": "Holiday", "Surface": "HomeDesigner", "Url": null})");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Name, "Holiday");
  EXPECT_EQ(choice->Surface, "HomeDesigner");
  EXPECT_EQ(choice->Url, "");

  // Among these are JSON cut short, well-formed JSON that is no map, and a map whose name is a
  // number, refused for its type alone.
  for (const char* text : {"", R"({"Name": "Holiday", )", "[1, 2]", R"("Holiday")", R"({"Name": 7})"}) {
    LogCapture log;
    EXPECT_FALSE(Read(text)) << text;
    EXPECT_TRUE(log.errors.empty()) << text;
  }
}

}  // namespace
