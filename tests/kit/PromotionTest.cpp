/*
 * Runs the cross-promotion against a small web server inside the test. The service posts the list
 * of installed apps, receives the tile's description, and then fetches the picture that it names.
 * Tests steer this by changing appList and tile before ShowAndLoad, which shows the tiles and
 * waits for the service. The download takes real time while the game's clock stands still, so the
 * two are advanced separately.
 */
#include <httplib.h>

#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiImage.h"
#include "kit/reachkit/Service.h"
#include "tests/kit/ReachKitTest.h"
#include "tests/support/Serving.h"

namespace {

using namespace Kelo::ReachKit;
using testing::HasSubstr;

class PromotionTest : public ReachKitTest {
 protected:
  PromotionTest() {
    const std::string picture = Assets::Create<Texture>(4, 4)->EncodePng();
    // The picture is captured by value, because the handler outlives the constructor.
    server.Get("/tile.png", [picture](auto&, httplib::Response& answer) { answer.body = picture; });
    server.Post("/api/appList", [this](auto&, httplib::Response& answer) {
      ++loads;
      answer.body = appList;
    });
    server.Post("/api/titleTile", [this](const httplib::Request& request, httplib::Response& answer) {
      tileRequest = request.body;
      // An empty tile stands for a server that fails.
      answer.status = tile.empty() ? 500 : 200;
      answer.body = tile;
    });
    // The handlers are in place before serving starts. The tile's text comes after it, since it
    // contains the server's address.
    serving.emplace(server);
    ServiceSettings::Current().CrossPromotion = serving->Url("");
    tile = fmt::format(R"({{"image_url": "{}", "page_url": "https://games.example/new", "promo_id": 7, "other": []}})",
                       serving->Url("/tile.png"));
  }

  /// Without letting the game's time pass.
  static void RunUntil(auto condition) {
    // Gives up after some ten seconds without reporting it, so the caller's next check is the one
    // that fails.
    for (int tries = 0; tries < 10000 && !condition(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame::Run();
    }
  }

  static const Service& ShowAndLoad() {
    Facade::ShowGUI(false, false);
    const Service& service = *Controller::Instance()->Service;
    RunUntil([&] { return service.IsLoaded(); });
    // Gives the tiles a few frames to follow the service's new state.
    Frame::Step(5);
    return service;
  }

  std::string appList = R"([{"bundle_id": "com.keloyust.kelovimowexo"}, {"bundle_id": "com.example.absent"}])";
  std::string tile, tileRequest;
  // Atomic because the server's handlers run on threads of their own.
  std::atomic<int> loads = 0;
  httplib::Server server;
  // Declared last and so destroyed first, while the server and the strings used by its handlers
  // still exist.
  std::optional<Serving> serving;
};

TEST_F(PromotionTest, TheTileShowsItsPictureAndOpensItsPage) {
  ShowAndLoad();
  const Data request = Data::FromJson(tileRequest);
  // "apps" is a text that itself holds JSON, so it is parsed a second time.
  const Data apps = Data::FromJson(request["apps"].AsText());
  EXPECT_TRUE(apps.AsArray()[0]["installed"].AsBool());
  EXPECT_FALSE(apps.AsArray()[1]["installed"].AsBool());
  // The blank inside the name is part of the key as it is sent.
  EXPECT_TRUE(request["platform_features"].Find("location _service"));
  EXPECT_THAT(RecordedEvents(), HasSubstr(R"("promo_id":"7")"));

  ASSERT_TRUE(IsShown("PromoTile"));
  const Ref<UiImage> picture = Scenes::FindNode("PromoPicture")->GetComponent<UiImage>();
  // The picture arrives after the tile's description and stays disabled until then. Its width of 4
  // shows that it is the one served above.
  RunUntil([&] { return picture->IsEnabled(); });
  EXPECT_EQ(picture->Picture->Width(), 4);

  LogCapture log;
  Tap("PromoTile");
  EXPECT_TRUE(log.Contains("Opening https://games.example/new"));
}

TEST_F(PromotionTest, ItIsDownloadedAgainOnlyWhenOldAndNeverWhenSwitchedOff) {
  ShowAndLoad();
  const int first = loads;
  Facade::ShowGUI(false, true);
  EXPECT_FALSE(IsShown("PromoTile"));
  ShowAndLoad();
  EXPECT_EQ(loads, first);
  // Within the same moment the earlier answer is used again; 121 seconds later it is too old and
  // is loaded once more.
  Time::Advance(121);
  ShowAndLoad();
  EXPECT_EQ(loads, first + 1);

  Restart();
  // Set before the tiles are shown, as that is what starts the service. Unknown means that it
  // never began.
  Preferences::SetInt("cross_promotion_enabled", 0);
  Facade::ShowGUI(false, false);
  EXPECT_EQ(Controller::Instance()->Service->State, ServiceState::Unknown);
}

TEST_F(PromotionTest, WithoutANetworkNoTileShowsAndTheOthersStay) {
  ServiceSettings::Current().CrossPromotion = "http://127.0.0.1:1";  // Nothing listens there.
  LogCapture log;
  EXPECT_THAT(ShowAndLoad().Error, testing::StartsWith("Could not download config data.\n-> No response headers."));
  EXPECT_FALSE(IsShown("PromoTile"));
  EXPECT_TRUE(IsShown("GrownupsTile"));
  EXPECT_TRUE(IsShown("SettingsTile"));
  Tap("GrownupsTile");
  EXPECT_TRUE(Facade::IsParentalLockVisible());
}

TEST_F(PromotionTest, ABadAnswerShowsNoTile) {
  // Each case gives the answer to the app list, the answer for the tile, and the start of the
  // error. The last two name files outside the package folder: one climbs out with "..", the other
  // names a neighbour whose path merely begins the same way.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"{}", "{}", "Could not parse config data: "},
      {"[]", "", "Could not download promo data.\n-> Response Header: {\n\t"},
      {"[]", "<html>", "Could not parse promo data: "},
      {"[]", R"({"page_url": "https://games.example"})", "Could not parse promo data: "},
      {"[]", R"({"image_url": "%streamingAssetsPath%/../secret.png", "page_url": ""})", "Could not parse promo data: "},
      {"[]", R"({"image_url": "", "page_url": "file://%streamingAssetsPath%-other/a"})",
       "Could not parse promo data: "},
  };
  LogCapture log;
  for (const auto& [apps, answer, error] : cases) {
    appList = apps;
    tile = answer;
    // A failure is not kept like a good answer: each round loads anew although no two minutes have
    // passed.
    EXPECT_THAT(ShowAndLoad().Error, testing::StartsWith(error)) << answer;
    EXPECT_FALSE(IsShown("PromoTile"));
    EXPECT_TRUE(IsShown("GrownupsTile"));
  }
  // A ".." that stays inside the package folder is accepted, and the path is kept as written, not
  // shortened.
  tile = R"({"image_url": "%streamingAssetsPath%/a/../tile.png", "page_url": ""})";
  EXPECT_EQ(ShowAndLoad().PromoData.value().ImageUrl, Files::PackageFolder() / "a/../tile.png");
}

}  // namespace
