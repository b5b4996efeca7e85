/*
 * Tests the start screen's mix button from the reading of its settings to the opening of its page.
 * The first tests call the parsing and preference functions directly. The rest run a small HTTP
 * server in the same process: the fetcher asks it for JSON settings, then for the picture they
 * name, and makes a button from a template. Preferences, network state and service settings are
 * global, so the fixtures set them before each test and put them back after. Server handlers run
 * on other threads, which is why the answers they share with the tests lie behind a mutex.
 */
#include <httplib.h>

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "host/ServiceSettings.h"
#include "online/services/NolliNewsCallback.h"
#include "online/services/VimoMixSettingsFetcher.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Transfers.h"

namespace {

using Size = VimoMixButton::Size;

// Only lower case is given here; the service tests below send "Small" and "LARGE", which covers
// the capitals.
TEST(MixSettings, ASizeIsOneOfThreeWordsInAnyCase) {
  EXPECT_EQ(VimoMixSettingsFetcher::GetImageSize("small"), Size::Small);
  EXPECT_EQ(VimoMixSettingsFetcher::GetImageSize("medium"), Size::Medium);
  EXPECT_EQ(VimoMixSettingsFetcher::GetImageSize("large"), Size::Large);
  // The exception is caught by hand because its message is compared too, and ADD_FAILURE reports
  // the case where nothing is thrown.
  try {
    VimoMixSettingsFetcher::GetImageSize("huge");
    ADD_FAILURE() << "no size";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "'huge' is not a valid size for mix image.");
  }
}

TEST(MixSettings, ADateIsReadInItsInvariantFormsOnlyAndWithinBounds) {
  using namespace std::chrono;
  const UtcTime june = sys_days(2026y / June / 1) + 8h + 30min;
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("2026-06-01T08:30:00Z"), june);
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("06/01/2026 08:30:00"), june);
  // A date without a time means midnight UTC.
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("2026-06-01"), sys_days(2026y / June / 1));
  // As services write it: with parts of a second, or in the time of a zone.
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("2026-06-01T08:30:00.1234567Z"), june);
  // Offsets are taken away to get UTC: 10:30 at +02:00 is 08:30, and 03:00 at -05:30 is 08:30 as
  // well. Parts of a second are read but dropped, so the .5 does not show in the result.
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("2026-06-01T10:30:00+02:00"), june);
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate("2026-06-01T03:00:00.5-05:30"), june);
  // What FormatDate writes has to be a form that ParseDate takes, or a stored date could not be
  // read back.
  EXPECT_EQ(VimoMixSettingsFetcher::ParseDate(VimoMixSettingsFetcher::FormatDate(june)), june);
  // Each entry breaks one rule: days and hours that do not exist, years outside the bounds, a
  // point with no digits after it, eight digits where seven are the most, an offset that is too
  // short or too large, and text left over after a complete date.
  for (const char* bad : {"", "yesterday", "2026-13-01", "2026-02-30", "1999-12-31", "9999-01-01", "2026-06-01T25:00",
                          "2026-06-01T08:30:00.", "2026-06-01T08:30:00.12345678Z", "2026-06-01T08:30:00+2",
                          "2026-06-01T08:30:00+15:00", "06/01/2026 08:30:00 PM"})
    EXPECT_THROW(VimoMixSettingsFetcher::ParseDate(bad), std::invalid_argument) << bad;
}

// Preferences outlive a single test, so they are cleared on both sides: before, against what an
// earlier test left, and after, for the next one.
class MixPreferences : public testing::Test {
 protected:
  MixPreferences() { Preferences::Clear(); }
  ~MixPreferences() override { Preferences::Clear(); }
  TestWorld world;
};

// Only a stored 0 switches the mix off; with nothing stored, or another number such as 2, it stays
// on.
TEST_F(MixPreferences, TheMixIsOnUnlessItsPreferenceIsZero) {
  EXPECT_TRUE(VimoMixSettingsFetcher::VimoMixEnabledInSettings());
  Preferences::SetInt("vimomix_enabled", 0);
  EXPECT_FALSE(VimoMixSettingsFetcher::VimoMixEnabledInSettings());
  Preferences::SetInt("vimomix_enabled", 2);
  EXPECT_TRUE(VimoMixSettingsFetcher::VimoMixEnabledInSettings());
}

TEST_F(MixPreferences, AnOpeningThatIsNotKnownCountsAsLongAgo) {
  const UtcTime never = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
  EXPECT_EQ(VimoMixSettingsFetcher::GetLatestEnter(), never);
  // A stored text that cannot be read as a date must not throw out of GetLatestEnter. It gives one
  // warning and counts like no opening at all.
  Preferences::SetString("vimomix_latest_enter_date_2", "the day before");
  LogCapture log;
  EXPECT_EQ(VimoMixSettingsFetcher::GetLatestEnter(), never);
  EXPECT_EQ(log.warnings.size(), 1u);
  VimoMixSettingsFetcher::MarkLatestMixContentSeen();
  // Both times are cut to whole seconds, because the stored date does not bring back the parts of
  // a second.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(VimoMixSettingsFetcher::GetLatestEnter()),
            std::chrono::floor<std::chrono::seconds>(Time::Utc()));
}

/// The start screen's fetcher, a mix service on this machine, and a button template made as the scene's is.
class MixService : public MixPreferences {
 protected:
  MixService() {
    Network::Pretend(Reachability::LocalAreaNetwork);
    ServiceSettings::Current() = {};
    // The handlers take the lock because they run on the server's threads while a test may change
    // the answer. The counter is atomic for the same reason.
    server.Get("/mix/api/settings", [this](const httplib::Request&, httplib::Response& answer) {
      ++settingsRequests;
      std::lock_guard lock(mutex);
      answer.set_content(settings, "application/json");
    });
    server.Get("/mix/icon.png", [this](const httplib::Request&, httplib::Response& answer) {
      std::lock_guard lock(mutex);
      answer.set_content(picture, "image/png");
    });
    // The routes are in place before serving begins, and only from here on can Url() be asked,
    // which the settings below need.
    serving.emplace(server);
    ServiceSettings::Current().Mix = serving->Url("/mix");
    SetSettings("Small", "2026-06-01T08:00:00Z");
    // The sides of 300 to 100 matter: the button keeps this 3 to 1 shape, and the widths expected
    // below follow from it.
    picture = Texture(300, 100, {40, 120, 200, 255}).EncodePng();

    // OpeningTheMix changes to this scene, so it has to exist in the test world, though nothing
    // needs to be in it.
    world.AddLocation("NolliNews", Data::Array{});  // as the web-view scene
    TestWorld::Enter("RidoVarirStart");
    Make<ResourcePackageGeneral>("Resources");
    Make<Camera>("Main Camera")->IsMain = true;
    buttonTemplate = MakeButtonTemplate();
  }
  ~MixService() override {
    Network::Pretend({});
    ServiceSettings::Current() = {};
  }

  // Call this only after serving has begun, since the text holds the picture's address. Doubled
  // braces are how fmt writes a single one.
  void SetSettings(std::string_view size, std::string_view date) {
    std::lock_guard lock(mutex);
    settings = fmt::format(R"({{"icon_image": "{}", "icon_size": "{}", "latest_content_update": "{}"}})",
                           serving->Url("/mix/icon.png"), size, date);
  }

  static Ref<VimoMixButton> MakeButtonTemplate() {
    const Ref<Node> root = Node::Create("MixButton");
    // The template stays inactive, so it does not start before its parts are wired. It must not be
    // found as a button either: a test below expects FindAll to come back empty while the template
    // exists.
    root->SetActive(false);
    const Ref<VimoMixButton> button = root->AddComponent<VimoMixButton>();
    button->MySaveState.ignoreSerialize = true;
    button->DepthSorting.SortingType = DepthSort::SortType::Base;
    // The slide moves this node and carries both picture and badge along. The badge's own picture
    // hangs one level deeper, so it can drop in without disturbing the slide.
    button->moveTransform = Node::Create("Move", button->node());
    const Ref<Node> visual = Node::Create("Visual", button->moveTransform);
    button->mixVisual = visual->AddComponent<MeshRenderer>();
    // The touch area lies on the same node as the picture, so it grows with the scale that the
    // picture's size gives that node.
    const Ref<CollisionArea> area = visual->AddComponent<CollisionArea>();
    area->SetSizeToBounds(Bounds({0, 0, 0}, {0.5f, 0.5f, 0}));
    button->touchInputParser = visual->AddComponent<TouchInputParser>();
    button->touchInputParser->CBArea = area;
    button->DepthSorting.SortArea = area;
    button->newIndicatorHolder = Node::Create("Badge", button->moveTransform);
    button->newIndicatorVisual = Node::Create("Picture", button->newIndicatorHolder);
    return button;
  }

  Ref<VimoMixSettingsFetcher> StartFetcher() {
    const Ref<VimoMixSettingsFetcher> fetcher = Make<VimoMixSettingsFetcher>("Mix");
    // The template is handed over before any frame runs, so it is there by the time the answers
    // are taken in.
    fetcher->vimoMixButtonTemplate = buttonTemplate;
    return fetcher;
  }

  /// Runs until the button's picture shows, or for a while.
  static Ref<VimoMixButton> ShownButton() {
    Ref<VimoMixButton> shown;
    // A button counts as shown once isInitiated is set, not as soon as it exists. If that never
    // happens the wait ends at its limit and an empty Ref comes back, so callers check it first.
    StepAfterTransfersUntil(
        [&] {
          for (Ref<VimoMixButton> button : Scenes::FindAll<VimoMixButton>()) {
            if (button->isInitiated) shown = button;
          }
          return static_cast<bool>(shown);
        },
        3000);
    return shown;
  }

  /// Lets frames pass until a few have begun with no request of the game under way, and each has taken the answers
  /// that came before it.
  static void Settle() {
    // One quiet frame is not enough: the picture is asked for only after the settings have come,
    // and no request may be under way between the two. Any unfinished request sets the count back
    // to zero, and the limit of 3000 frames ends a wait that never grows quiet.
    constexpr int kQuietFrames = 30;
    for (int frame = 0, quiet = 0; frame < 3000 && quiet < kQuietFrames; ++frame) {
      quiet = WebRequest::Unfinished() == 0 ? quiet + 1 : 0;
      StepAfterTransfers();
    }
  }

  // Members are destroyed in reverse order, so serving ends before the server, and the mutex,
  // texts and counter that the handlers use go after both.
  std::mutex mutex;
  std::string settings, picture;
  std::atomic<int> settingsRequests = 0;
  httplib::Server server;
  std::optional<Serving> serving;
  Ref<VimoMixButton> buttonTemplate;
};

TEST_F(MixService, ThePictureSlidesInFromTheLeftTwoSecondsAfterItCameWithItsBadge) {
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  // A small picture is 4.4 high, and its 300 by 100 pixels make it three times as wide: 4.4 * 3 =
  // 13.2.
  EXPECT_NEAR(button->mixVisual->node()->LocalScale().x, 13.2f, 0.001f);
  EXPECT_NEAR(button->mixVisual->node()->LocalScale().y, 4.4f, 0.001f);
  EXPECT_TRUE(button->mixVisual->node()->IsActiveSelf());
  ASSERT_TRUE(button->newIndicatorHolder->IsActiveSelf());
  EXPECT_FLOAT_EQ(button->newIndicatorHolder->LocalPosition().x, button->smallIndicatorLocation.x);

  const Ref<Camera> camera = Camera::Main();
  const float left = camera->ViewportToWorld({0, 1, 0}).x;
  // The resting place is the left edge itself, so starting one full width of 13.2 further left
  // puts the whole picture out of view.
  EXPECT_NEAR(button->moveTransform->Position().x, left - 13.2f, 0.01f) << "just beyond the left edge";
  // After 1.9 seconds the two-second wait is still on and nothing has moved; half a second later,
  // at 2.4, the slide is over.
  Frame::StepSeconds(1.9f);
  EXPECT_NEAR(button->moveTransform->Position().x, left - 13.2f, 0.01f);
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(button->moveTransform->Position().x, left, 0.01f);
  EXPECT_GT(button->newIndicatorVisual->LocalPosition().y, 1) << "the badge drops in after the slide";
  Frame::StepSeconds(3);
  EXPECT_NEAR(button->newIndicatorVisual->LocalPosition().y, 0, 0.01f);
}

TEST_F(MixService, TheBadgeDropsInWithAnElasticSwingOfTheSmallestAmplitude) {
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  float lowest = 0;
  // The run is long enough to take in the wait, the slide and the whole swing of the badge, so the
  // lowest point is really passed.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frame::Step();
    lowest = std::min(lowest, button->newIndicatorVisual->LocalPosition().y);
  }
  float highest = 0;
  for (int step = 0; step <= 1000; ++step) highest = std::max(highest, Eased(Ease::OutElastic, step / 1000.f, 0.1f));
  // The badge falls from 2 to 0, so its height is 2 * (1 - eased). Where the curve rises above 1
  // the badge goes below its place: a peak of 1.1, for example, would give -0.2.
  EXPECT_NEAR(lowest, 2 * (1 - highest), 0.01f) << "it swings past its place by no more than that";
}

TEST_F(MixService, ThePictureGoesWithTheButton) {
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  const Ref<Texture> picture = button->mixVisual->SharedMaterial()->MainTexture();
  ASSERT_TRUE(picture);
  // The Ref held here does not keep the texture alive; it turns empty once the texture is
  // destroyed. The downloaded picture therefore has to be freed along with its button, after a
  // frame has let the destruction happen.
  Destroy(button->node());
  Frame::Step();
  EXPECT_FALSE(picture);
}

TEST_F(MixService, AMixOpenedSinceItsChangeHasNoBadgeAndALargePictureFillsTheHeight) {
  SetSettings("LARGE", "2026-06-01T08:00:00Z");
  // This opening is a day after the content's date, so nothing is new and the badge stays hidden.
  // It is stored before the fetcher starts, since the button compares the two dates as it is set
  // up.
  Preferences::SetString("vimomix_latest_enter_date_2", "06/02/2026 00:00:00");
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->newIndicatorHolder->IsActiveSelf());
  const Ref<Camera> camera = Camera::Main();
  EXPECT_NEAR(button->mixVisual->node()->LocalScale().y, 2 * camera->HalfHeight, 0.01f);
  EXPECT_FLOAT_EQ(button->pushedScale.x, 1.05f);
}

TEST_F(MixService, AFingerThatSlidesOffTheButtonDoesNotOpenTheMix) {
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  // The flag in these calls tells whether the finger is on the button. Leaving it once gives up
  // the press for good: coming back and letting go on the button still opens nothing.
  button->OnPick(VTouch(), true);
  EXPECT_EQ(button->targetScale, button->pushedScale);
  button->OnMove(VTouch(), false);
  button->OnMove(VTouch(), true);
  button->OnRelease(VTouch(), true);
  EXPECT_FALSE(button->inTransition);
  EXPECT_EQ(button->targetScale, button->originalScale);

  LogCapture log;
  button->OnPick(VTouch(), true);
  button->OnRelease(VTouch(), true);
  EXPECT_TRUE(button->inTransition);
  // This scene has no PlayButton, so the message shows that the second, unbroken press did get as
  // far as opening the mix.
  EXPECT_TRUE(log.Contains("Could not find PlayButton"));
}

TEST_F(MixService, OpeningTheMixShowsItsPageAndMarksItSeen) {
  StartFetcher();
  const Ref<VimoMixButton> button = ShownButton();
  ASSERT_TRUE(button);
  LogCapture log;
  button->OnPick(VTouch(), true);
  button->OnRelease(VTouch(), true);
  // The scene changes only after a transition, so frames run until it does, or until 600 have
  // passed and the next check fails.
  for (int frame = 0; frame < 600 && PlaysetPlugin::CurrentSceneName() != "NolliNews"; ++frame) Frame::Step();
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), "NolliNews");
  EXPECT_EQ(NolliNewsCallback::WebViewURL, serving->Url("/mix/"));
  // Opening moves the stored date past that of the content, the same comparison that hides the
  // badge in the test above.
  EXPECT_GT(VimoMixSettingsFetcher::GetLatestEnter(), VimoMixSettingsFetcher::ParseDate("2026-06-01T08:00:00Z"));
}

TEST_F(MixService, ABadAnswerIsToldOfAndShowsNoButton) {
  // The answers fail at different stages: text that is not JSON, an array in place of an object, a
  // field left out, an unknown size, a picture address that is not a web address, an unreadable
  // date, and a body one byte over the limit.
  const std::string bad[] = {
      "not json",
      R"([1, 2])",
      R"({"icon_image": "x", "icon_size": "small"})",
      fmt::format(R"({{"icon_image": "{}", "icon_size": "huge", "latest_content_update": "2026-06-01"}})",
                  serving->Url("/mix/icon.png")),
      R"({"icon_image": "file:///etc/passwd", "icon_size": "small", "latest_content_update": "2026-06-01"})",
      fmt::format(R"({{"icon_image": "{}", "icon_size": "small", "latest_content_update": "tomorrow"}})",
                  serving->Url("/mix/icon.png")),
      std::string(VimoMixSettingsFetcher::kMaxSettingsBytes + 1, ' '),
  };
  for (const std::string& answer : bad) {
    {
      // The lock is held only for this block, so the handler can take it once the fetcher asks.
      std::lock_guard lock(mutex);
      settings = answer;
    }
    LogCapture log;
    StartFetcher();
    Settle();
    EXPECT_TRUE(Scenes::FindAll<VimoMixButton>().Empty()) << answer.substr(0, 80);
    EXPECT_EQ(log.warnings.size(), 1u) << answer.substr(0, 80);
    // Fetchers still there are removed, so the next answer is met by a fresh one alone.
    for (Ref<VimoMixSettingsFetcher> fetcher : Scenes::FindAll<VimoMixSettingsFetcher>()) Destroy(fetcher->node());
  }
}

TEST_F(MixService, APictureThatDoesNotComeLeavesNoButton) {
  // The settings are good here and the failure comes with the second request: the bytes are sent
  // as image/png but cannot be decoded.
  picture = "no picture at all";
  LogCapture log;
  StartFetcher();
  Settle();
  EXPECT_FALSE(ShownButton());
  EXPECT_TRUE(log.Contains("Failed to download image"));
  // The error was expected and has been checked, so it is taken out of the capture.
  log.errors.clear();
}

TEST_F(MixService, SwitchedOffOrWithoutAServiceNothingIsAsked) {
  Preferences::SetInt("vimomix_enabled", 0);
  StartFetcher();
  Settle();
  // The two reasons are tried one at a time: first the preference is off while the service has an
  // address, then the address is cleared and the preference is on again. The request count at the
  // end covers both.
  ServiceSettings::Current().Mix.clear();
  Preferences::SetInt("vimomix_enabled", 1);
  StartFetcher();
  Settle();
  EXPECT_EQ(settingsRequests, 0);
  EXPECT_TRUE(Scenes::FindAll<VimoMixSettingsFetcher>().Empty()) << "the fetcher goes";
}

}  // namespace
