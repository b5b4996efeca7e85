#include "host/DesktopSystem.h"
#include "host/EventFile.h"
#include "kit/platform/PlatformConstants.h"
#include "tests/kit/ReachKitTest.h"

namespace {

using HostTest = ReachKitTest;

TEST_F(HostTest, LocaleNamesGiveALanguageAndACountry) {
  const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8@euro", "de AT"}, {"pt-br", "pt BR"}, {"sv", "sv "},
                                                       {"zh-Hans", "zh "}, {"C.UTF-8", "en "}, {"POSIX", "en "}};
  for (const auto& [name, expected] : cases) {
    const auto [language, country] = DesktopSystem::ParseLocale(name);
    EXPECT_EQ(language + " " + country, expected);
  }
}

TEST_F(HostTest, TheDeviceIdAndThePrivateTokenOutlastARestart) {
  using std::filesystem::perms;
  const std::string id = Host::Instance().GetDeviceId();
  EXPECT_EQ(Host::Instance().GetToken(), "");
  Host::Instance().SetToken("secret");
  Restart();
  EXPECT_EQ(Host::Instance().GetDeviceId(), id);
  EXPECT_EQ(Host::Instance().GetToken(), "secret");
  EXPECT_EQ(status(Files::DataFolder() / "private/token").permissions(), perms::owner_read | perms::owner_write);

  Files::SetDataFolder(MakeTemporaryFolder());
  Restart();
  EXPECT_NE(Host::Instance().GetDeviceId(), id);
}

TEST_F(HostTest, TheSettingsFileOverridesDefaultsAndADamagedOneSetsNothing) {
  EXPECT_EQ(Kelo::Platform::MixpanelConstants::TokenRelease(), "");
  const std::filesystem::path file = Files::DataFolder() / "settings.json";
  Files::Write(file, R"({"AnalyticsTokenRelease": "t", "RemoteConfig": {"HALLOWEEN": true}})");
  ServiceSettings::Current() = ServiceSettings::Read();
  EXPECT_EQ(Kelo::Platform::MixpanelConstants::TokenRelease(), "t");
  EXPECT_EQ(Facade::GetRemoteConfigs()["HALLOWEEN"], Data(true));
  EXPECT_EQ(Facade::GetRemoteConfigs()["CHARACTER_EXPRESSIONS_ENABLED"], Data(true));

  Files::Write(file, R"({"Mix": "https://mix.example", "GameSever": ""})");
  LogCapture log;
  EXPECT_EQ(ServiceSettings::Read().Mix, "");
  EXPECT_TRUE(log.Contains("GameServer"));
}

TEST_F(HostTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b", "httpx://a"}) {
    EXPECT_FALSE(Host::Instance().OpenUrl(url)) << url;
  }

  Facade::OpenParentalLockedWebView("HTTPS://parents.example");
  Frame::Step();
  App::SetFocused(false);
  Frame::StepSeconds(3);
  EXPECT_TRUE(Facade::IsModalOpen());
  App::SetFocused(true);
  Frame::Step(2);
  EXPECT_FALSE(Facade::IsModalOpen());
}

TEST_F(HostTest, TheEventFileStaysBounded) {
  for (int i = 0; i < 100; ++i) Facade::SendDetailsToCrashLytics(std::to_string(i) + std::string(100000, 'x'));
  EXPECT_LE(file_size(Files::DataFolder() / "events.log"), EventFile::kMaxBytes);
  EXPECT_LE(file_size(Files::DataFolder() / "events.old.log"), EventFile::kMaxBytes);
  EXPECT_THAT(RecordedEvents(), testing::HasSubstr(R"("crash":"99x)"));
}

}  // namespace
