/*
 * Tests how text from a web page moves the game to another scene, how closing the page leads back,
 * how a page's HTML is read and how its picture is scaled. The NewsView fixture starts on the
 * globe map with a callback whose page has an empty address; WebPageServed adds a local HTTP
 * server and a card to show its page on. Input goes in as a message, a raised event or a tap. The
 * outcome is read from the current scene's name, the saved camera position and the captured log.
 */
#include <httplib.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextRenderer.h"
#include "engine/web/Network.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "kit/reachkit/Controller.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloView.h"
#include "online/services/NolliNewsCallback.h"
#include "online/services/WebImage.h"
#include "online/services/WebViewPage.h"
#include "persistence/GlobalSaveMetaData.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Serving.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

/// The web-view scene's callback, in the globe map, with a location to be sent to.
class NewsView : public testing::Test {
 protected:
  // Loft is a valid target for a message. Starting on the globe map makes both possible outcomes,
  // Loft and RidoVarirStart, differ from the starting scene, which SceneAfter relies on to notice
  // a change.
  NewsView() {
    world.AddLocation("Loft", Data::Array{});
    TestWorld::Enter(PlaysetPlugin::GLOBAL_MAP);
    callback = MakeCallback();
  }

  /// With a page of its own that has nowhere to go, which stands for the system's web view.
  static Ref<NolliNewsCallback> MakeCallback() {
    // The address is static, so one set by an earlier test would still be there; it is emptied
    // before the callback exists.
    NolliNewsCallback::WebViewURL.clear();
    Ref<NolliNewsCallback> callback = Make<NolliNewsCallback>("News");
    // The page is set before the first frame runs, so the callback already has it in that frame.
    callback->page = Make<WebViewPage>("Page");
    Frame::Step();
    return callback;
  }

  /// Runs until the scene changes, for at most 10 s.
  static std::string SceneAfter(std::function<void()> act) {
    // Taken before act runs, since act may change the scene at once.
    const std::string before = PlaysetPlugin::CurrentSceneName();
    act();
    // Passing through the empty scene or a load in progress does not count as arriving. If nothing
    // ever changes, the loop runs out and the old scene's name is returned, which fails the
    // caller's comparison.
    const auto moving = [&] {
      const std::string now = PlaysetPlugin::CurrentSceneName();
      return now == before || now == LoadingManager::EMPTY_SCENE_NAME || LoadingManager::IsLoadingScene;
    };
    for (int frame = 0; frame < 600 && moving(); ++frame) Frame::Step();
    return PlaysetPlugin::CurrentSceneName();
  }

  // Declared before the callback, so it is destroyed after it.
  TestWorld world;
  Ref<NolliNewsCallback> callback;
};

TEST_F(NewsView, APageMessageLeadsToALocationOrBackToTheStartScreen) {
  // An empty cameraX means that nothing may have been saved for Loft; a null warning means that
  // the callback must have logged none.
  struct Case {
    const char* message;
    const char* scene;
    std::optional<float> cameraX;
    const char* warning;
  };
  // A valid message has four parts between semicolons, the last being the camera x. An empty last
  // part still counts: "Loft;" passes the count of four and fails as a number, while "Loft" alone
  // gives three. 1e39 is refused because it is beyond the largest float, about 3.4e38.
  const Case cases[] = {
      {"nollinews://;gotoscene;Loft;12.5", "Loft", 12.5f, nullptr},
      {"nollinews://;gotoscene;Loft", "RidoVarirStart", {}, "expected 4 but got 3"},
      {"nollinews://;gotoscene;Loft;1;2", "RidoVarirStart", {}, "expected 4 but got 5"},
      {"nollinews://;dance;Loft;1", "RidoVarirStart", {}, "command of unknown type: dance"},
      {"nollinews://;gotoscene;SideWalk;1", "RidoVarirStart", {}, "unknown scene: SideWalk"},
      {"nollinews://;gotoscene;GlobeMap;1", "RidoVarirStart", {}, "unknown scene: GlobeMap"},
      {"nollinews://;gotoscene;../../Loft;1", "RidoVarirStart", {}, "unknown scene: ../../Loft"},
      // The page is outside the game: a camera x that is no finite number must not reach the save.
      {"nollinews://;gotoscene;Loft;nan", "RidoVarirStart", {}, "not a number: nan"},
      {"nollinews://;gotoscene;Loft;inf", "RidoVarirStart", {}, "not a number: inf"},
      {"nollinews://;gotoscene;Loft;1e39", "RidoVarirStart", {}, "not a number: 1e39"},
      {"nollinews://;gotoscene;Loft;12px", "RidoVarirStart", {}, "not a number: 12px"},
      {"nollinews://;gotoscene;Loft;", "RidoVarirStart", {}, "not a number: "},
      {"https://elsewhere", "RidoVarirStart", {}, "message of unknown format"},
      {"none", "RidoVarirStart", {}, nullptr},
      {"", "RidoVarirStart", {}, nullptr},
  };
  for (const Case& test : cases) {
    // The row before left the game in Loft or the start screen, so each row goes back to the map
    // and gets a new callback.
    TestWorld::Enter(PlaysetPlugin::GLOBAL_MAP);
    callback = MakeCallback();
    // Without this the 12.5 saved by the first row would still be found by the later rows, which
    // expect no position.
    GlobalSaveMetaData::ClearAllData();
    LogCapture log;
    EXPECT_EQ(SceneAfter([&] { callback->NolliNewsMessage(test.message); }), test.scene) << test.message;
    EXPECT_EQ(GlobalSaveMetaData::TryGetCameraPositionForScene("Loft"), test.cameraX) << test.message;
    std::vector<std::string> warnings = log.warnings;  // entering a location of this small world has its own
    std::erase_if(warnings, [](const std::string& warning) { return warning.find("NolliNews") == warning.npos; });
    if (test.warning) {
      // This must end the test on a wrong count, because the next line reads element 0.
      ASSERT_EQ(warnings.size(), 1u) << test.message;
      EXPECT_THAT(warnings[0], testing::HasSubstr(test.warning));
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>()) << test.message;
    }
    EXPECT_TRUE(log.errors.empty()) << test.message;
  }
}

TEST_F(NewsView, ClosingThePageGoesBackUnlessThePageJumpedItself) {
  callback->NolliNewsMessage("appjump");
  Kelo::ReachKit::Controller::Instance()->OnWebViewDidDisappear.Raise();
  // SceneAfter waits for a change, but here none may come, so a fixed time is played to let a
  // wrong one show itself.
  Frame::StepSeconds(5);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);

  // The same callback is used again with its stored message overwritten, so only that message can
  // account for the different result.
  callback->nolliNewsMessage = NolliNewsCallback::ON_CLOSE_WEB_VIEW_MESSAGE;
  EXPECT_EQ(SceneAfter([] { Kelo::ReachKit::Controller::Instance()->OnWebViewDidDisappear.Raise(); }),
            "RidoVarirStart");
}

TEST(WebViewPageReading, APageGivesItsTitleItsPictureAndOnlyALinkToTheGame) {
  const WebViewPage::Page page = WebViewPage::Read(
      R"(<html><head><TITLE> Mix <b>of</b> the week
</TITLE></head><body><img class="big" src="/mix/picture.png"><a href="nollinews://;gotoscene;Loft;3">Go</a></body>)",
      "http://127.0.0.1:8000/mix/page");
  // The tag name matches in capitals too. Inside the title only the angle brackets are dropped, so
  // "<b>of</b>" becomes "bof/b", and the blanks and line break at the ends are trimmed.
  EXPECT_EQ(page.title, "Mix bof/b the week");
  EXPECT_EQ(page.picture, "http://127.0.0.1:8000/mix/picture.png");
  EXPECT_EQ(page.link, "nollinews://;gotoscene;Loft;3");

  const WebViewPage::Page other = WebViewPage::Read(
      R"(<title>)" + std::string(500, 'x') + R"(</title><img src="//elsewhere/p.png"><a href="file:///etc/passwd">)",
      "http://127.0.0.1:8000/mix/page");
  EXPECT_EQ(other.title.size(), WebViewPage::kMaxTitle);
  // An address starting with two slashes names another host, so it is not taken as a picture;
  // "/mix/picture.png" above was completed with the page's own host.
  EXPECT_EQ(other.picture, "");
  EXPECT_EQ(other.link, "");
  EXPECT_EQ(WebViewPage::Read("<title>Unclosed", "http://127.0.0.1/").title, "");
}

TEST(WebImageFit, APictureKeepsItsShapeInsideTheView) {
  // The first argument is width divided by height. At 2 in a 4 by 4 view the width fills 4 and the
  // height is 4 / 2 = 2; at 0.5 the height fills 4 and the width is 4 * 0.5 = 2.
  EXPECT_EQ(WebImage::FitScale(2, {4, 4}), Vec2(4, 2));
  EXPECT_EQ(WebImage::FitScale(0.5f, {4, 4}), Vec2(2, 4));
  EXPECT_EQ(WebImage::FitScale(1, {6, 3}), Vec2(3, 3));
}

/// A page with a picture on a server of this machine, shown on a card in the web-view scene.
class WebPageServed : public NewsView {
 protected:
  WebPageServed() {
    Network::Pretend(Reachability::LocalAreaNetwork);
    Texture picture(200, 100, {255, 0, 0, 255});
    png = picture.EncodePng();
    server.Get("/page", [](const httplib::Request&, httplib::Response& answer) {
      answer.set_content(R"(<title>Boats</title><img src="/picture.png"><a href="nollinews://;gotoscene;Loft;2">)",
                         "text/html");
    });
    // Reads png anew at each request, so a test can swap the bytes before it opens the page.
    server.Get("/picture.png",
               [this](const httplib::Request&, httplib::Response& answer) { answer.set_content(png, "image/png"); });
    // Started only once both routes are set.
    serving.emplace(server);

    Make<ResourcePackageGeneral>("Resources");
    Make<Camera>("Main Camera")->IsMain = true;
    Make<KeloUIManager>("Views");
    view = Make<KeloView>("View");
    view->rect = view->node()->AddComponent<CollisionArea>();
    view->rect->SetSizeToBounds(Bounds({0, 0, 0}, {2, 2, 0}));
    image = Make<WebImage>("Picture");
    image->view = view;
    image->image = Node::Create("Image", image->node());
    image->image->AddComponent<MeshRenderer>();
    image->loader = Node::Create("Loader", image->node());
    page = Make<WebViewPage>("Page");
    page->picture = image;
    page->title = Node::Create("Title", page->node())->AddComponent<TextRenderer>();
    page->pictureButton = image->image->AddComponent<TouchInputParser>();
    // The page was made before its fields were filled; switching it off and on lets its enabling
    // run again with all of them set.
    page->SetEnabled(false);
    page->SetEnabled(true);
  }
  // The pretended network is static and would otherwise carry over into later tests.
  ~WebPageServed() override { Network::Pretend({}); }

  // The sleep gives the server real time to answer and the step lets the game take the answer in.
  // After 5000 tries it gives up. The condition is asked once more at the end, so it must have no
  // side effects.
  bool WaitFor(const std::function<bool()>& done) {
    for (int tries = 0; tries < 5000 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame::Step();
    }
    return done();
  }

  std::string png;
  httplib::Server server;
  // Declared after the server and png, so it is destroyed before them.
  std::optional<Serving> serving;
  Ref<KeloView> view;
  Ref<WebImage> image;
  Ref<WebViewPage> page;
};

TEST_F(WebPageServed, ThePageShowsItsTitleAndFittedPictureAndATapFollowsItsLink) {
  page->Open(serving->Url("/page"));
  ASSERT_TRUE(WaitFor([&] { return !image->loader->IsActiveSelf(); }));
  EXPECT_EQ(page->title->Text, "Boats");
  EXPECT_FALSE(image->loader->IsActiveSelf());
  // The picture is 200 by 100, a ratio of 2, so a width of 4 gives a height of 2.
  EXPECT_EQ(Vec2(image->image->LocalScale()), Vec2(4, 2));

  EXPECT_EQ(SceneAfter([&] { page->pictureButton->OnRelease.Raise(VTouch(), true); }), "Loft");
  EXPECT_EQ(GlobalSaveMetaData::TryGetCameraPositionForScene("Loft"), 2.f);
}

TEST_F(WebPageServed, APictureThatIsNoPictureLeavesTheCardAndIsTold) {
  // Still sent as image/png, so it is the bytes that must be refused, not the declared type.
  png = "<html>not a picture</html>";
  LogCapture log;
  page->Open(serving->Url("/page"));
  // The loader has to go away on failure as well, or the card would show it for ever.
  ASSERT_TRUE(WaitFor([&] { return !image->loader->IsActiveSelf(); }));
  EXPECT_FALSE(image->loader->IsActiveSelf());
  EXPECT_TRUE(log.Contains("Failed reading texture"));
  EXPECT_EQ(page->title->Text, "Boats");
}

}  // namespace
