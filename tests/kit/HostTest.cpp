/*
 * Checks the desktop host through what the game sees of it: the locale, the stored identity, the
 * settings file, mirrored pages, browser links, movies, muted launches and the event file. The
 * tests share the ReachKitTest fixture and move time on by stepping frames themselves. Where
 * something must outlast a launch, a test writes it, calls Restart and reads it again, so that a
 * value held only in memory would fail. Folders that a test swaps decide where the host reads and
 * writes from then on.
 */
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "host/DesktopSystem.h"
#include "host/EventFile.h"
#include "host/HostPage.h"
#include "host/HostSettingsPage.h"
#include "kit/platform/PlatformConstants.h"
#include "tests/kit/ReachKitTest.h"
#include "tests/support/Content.h"
#include "tests/support/TestMovie.h"

namespace {

using HostTest = ReachKitTest;

TEST_F(HostTest, LocaleNamesGiveALanguageAndACountry) {
  // A missing country comes back empty, so "sv " ends in nothing but the joining space. The "Hans"
  // of "zh-Hans" is a script and not a country, and is dropped. "C" and "POSIX" name no language
  // and give English.
  const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8@euro", "de AT"},
                                                       {"pt-br", "pt BR"},
                                                       {"sv", "sv "},
                                                       {"zh-Hans", "zh "},
                                                       {"C.UTF-8", "en "},
                                                       {"POSIX", "en "}};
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
  // The comparison is exact: one more permission bit, for the group or for others, fails it.
  EXPECT_EQ(status(Files::DataFolder() / "private/token").permissions(), perms::owner_read | perms::owner_write);

  // An empty data folder yields a new id, which shows that the id belongs to the stored data and
  // not to the machine.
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
  // The file names only HALLOWEEN, yet this default survives: the remote configuration is merged
  // key by key, not replaced as a whole.
  EXPECT_EQ(Facade::GetRemoteConfigs()["CHARACTER_EXPRESSIONS_ENABLED"], Data(true));

  // One misspelt key, "GameSever", discards the whole file, so even the well-formed Mix stays
  // empty. The log must contain the right spelling, which it cannot have copied from the file.
  Files::Write(file, R"({"Mix": "https://mix.example", "GameSever": ""})");
  LogCapture log;
  EXPECT_EQ(ServiceSettings::Read().Mix, "");
  EXPECT_TRUE(log.Contains("GameServer"));
}

TEST_F(HostTest, APageMirrorsForALanguageWrittenFromTheRight) {
  const Ref<Node> page = SpawnYaml(R"(
Page:
  UiRect: {}
  children:
    Close: {UiRect: {AnchorMin: [1, 1], AnchorMax: [1, 1], Pivot: [0.25, 0.5], Position: [-14, -14]}}
    Label: {UiRect: {AnchorMin: [0, 0], AnchorMax: [0.75, 1]}, UiText: {Alignment: UpperLeft}})")[0];
  // Only the horizontal axis changes. The anchors are flipped and also swapped, so that the
  // minimum stays the smaller: the label's 0 to 0.75 becomes 1 - 0.75 = 0.25 to 1 - 0 = 1. The
  // pivot's 0.25 becomes 0.75 and the offset of -14 becomes 14, while -14 downwards stays.
  HostPage::MirrorForRightToLeft(page);
  const Ref<UiRect> close = page->Find("Close")->GetComponent<UiRect>();
  EXPECT_EQ(close->AnchorMin, Vec2(0, 1));
  EXPECT_EQ(close->AnchorMax, Vec2(0, 1));
  EXPECT_EQ(close->Pivot, Vec2(0.75f, 0.5f));
  EXPECT_EQ(close->AnchoredPosition(), Vec2(14, -14));
  const Ref<Node> label = page->Find("Label");
  EXPECT_EQ(label->GetComponent<UiRect>()->AnchorMin, Vec2(0.25f, 0));
  EXPECT_EQ(label->GetComponent<UiRect>()->AnchorMax, Vec2(1, 1));
  EXPECT_EQ(label->GetComponent<UiText>()->Alignment, Anchor::UpperRight);
}

TEST_F(HostTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b", "httpx://a"}) {
    EXPECT_FALSE(Host::Instance().OpenUrl(url)) << url;
  }

  // The scheme counts in capitals too. The page then stays modal for as long as the window is out
  // of focus, here three seconds, and closes only after the focus returns.
  Facade::OpenParentalLockedWebView("HTTPS://parents.example");
  Frame::Step();
  App::SetFocused(false);
  Frame::StepSeconds(3);
  EXPECT_TRUE(Facade::IsModalOpen());
  App::SetFocused(true);
  Frame::Step(2);
  EXPECT_FALSE(Facade::IsModalOpen());
}

TEST_F(HostTest, AMoviePlaysInTheWindowWhileTheTilesAreAway) {
  const std::string file = Files::DataFolder() / "movie.mp4";
  WriteMovie(file);
  Facade::ShowGUI(false, false);
  Facade::PlayMovie(file, Color(0, 0, 1), 0.5f, Kelo::ReachKit::VideoAspectMode::AspectFit, false);
  Frame::StepSeconds(0.25f);
  EXPECT_TRUE(Facade::isVideoVisible());
  EXPECT_FALSE(IsShown("SettingsTile"));
  const Ref<Texture> picture = Rendering::CaptureScreen();
  // The middle of the window shows the movie, with a tolerance because video coding shifts colours
  // slightly. The point at 200 lies in the bar that AspectFit leaves at the side, and has exactly
  // the background colour passed to PlayMovie.
  EXPECT_NEAR(picture->Pixel(640, 600).r, 204, 10);
  EXPECT_EQ(picture->Pixel(200, 600), Color32(0, 0, 255));

  // After 0.65 seconds in all the movie has run out, and the tiles return without another call to
  // ShowGUI.
  Frame::StepSeconds(0.4f);
  EXPECT_FALSE(Facade::isVideoVisible());
  EXPECT_TRUE(IsShown("SettingsTile"));
}

TEST_F(HostTest, WithoutSoundTheSettingsPageShowsTheMusicOffAndKeepsTheChoiceForALaunchWithSound) {
  Restart({.muted = true});
  // Both switches are on by default, so the difference between them below comes from the muted
  // launch alone.
  Host::Instance().ShowSettings({.settingsJson = R"([{"Name": "music_enabled", "Type": 0, "DefaultValue": true},)"
                                                 R"( {"Name": "parents_enabled", "Type": 0, "DefaultValue": true}])"});
  const auto toggle = [](std::string_view name) { return Scenes::FindNode(name)->GetComponent<HostToggle>(); };
  Frame::Step();
  EXPECT_FALSE(toggle(HostSettingsPage::kMusicPreference)->IsOn());
  EXPECT_TRUE(toggle("parents_enabled")->IsOn());
  Tap(HostSettingsPage::kMusicPreference);
  EXPECT_FALSE(toggle(HostSettingsPage::kMusicPreference)->IsOn());
  EXPECT_FALSE(Preferences::Has(HostSettingsPage::kMusicPreference)) << "the choice waits for a launch with sound";
  Tap("parents_enabled");
  // The fallback is 1, so a 0 can only come from a value that the tap stored.
  EXPECT_EQ(Preferences::GetInt("parents_enabled", 1), 0) << "the other switches work as ever";
}

TEST_F(HostTest, TheGameStandsStillUntilTheIntroEndsOrFails) {
  Facade::PlayIntroMovie("intro.mp4");
  EXPECT_FALSE(Frame::IsSuspended()) << "with nobody watching";

  Restart({.attended = true});
  const Ref<Behaviour> game = Kelo::ReachKit::Controller::Instance();
  // The movie is written to a temporary package folder. The real one must be put back at the end,
  // or later tests would look for their content in the wrong place.
  const std::filesystem::path package = Files::PackageFolder();
  Files::SetPackageFolder(MakeTemporaryFolder());
  WriteMovie(Files::PackageFolder() / "intro.mp4");
  LogCapture log;
  for (const auto& [name, length] : {std::pair{"intro.mp4", 60}, {"missing.mp4", 1}}) {
    Facade::PlayIntroMovie(name);
    // A call without delay ends as soon as the game's own time runs, so the frames counted until
    // then tell how long the game stood still.
    const Routine waiting = game->CallAfter(0, [] {});
    int frames = 0;
    // The cap of 100 frames ends the loop even if the game never resumes.
    for (; waiting.IsRunning() && frames < 100; ++frames) Frame::Step();
    // The 60 frames of the intro allow 60 to 62 here, and the missing movie 1 to 3.
    EXPECT_NEAR(frames, length + 1, 1) << name;
  }
  EXPECT_EQ(log.errors.size(), 1u);
  Files::SetPackageFolder(package);
}

TEST_F(HostTest, TheEventFileStaysBounded) {
  // Ten million characters in all, enough to make the log roll over. The check of events.old.log
  // relies on that, as file_size throws for a file that does not exist.
  for (int i = 0; i < 100; ++i) Facade::SendDetailsToCrashLytics(std::to_string(i) + std::string(100000, 'x'));
  EXPECT_LE(file_size(Files::DataFolder() / "events.log"), EventFile::kMaxBytes);
  EXPECT_LE(file_size(Files::DataFolder() / "events.old.log"), EventFile::kMaxBytes);
  // The newest entry must survive: room is made at the expense of older ones.
  EXPECT_THAT(RecordedEvents(), testing::HasSubstr(R"("crash":"99x)"));
}

}  // namespace
