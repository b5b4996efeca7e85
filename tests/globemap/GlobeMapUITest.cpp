#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "frame/LoadingManager.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/GlobeMapOnboardingController.h"
#include "globemap/GlobeMapUI.h"
#include "globemap/HomeButton.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

/// A HUD on a canvas of its own, with a home and a creator button, on the map without its strip.
class GlobeMapUITest : public testing::Test {
 protected:
  GlobeMapUITest() {
    Onboarding::SetEnabled(true);
    TestWorld::Enter("GlobeMap");
    const Ref<Node> canvas = Make<Canvas>("Canvas")->node();
    main_ = Make<UiRect>("Main", canvas);
    main_->SetAnchors({0, 0}, {1, 1});
    main_->SetOffsetMin({0, 0});
    main_->SetOffsetMax({0, 0});
    const Ref<Node> hud = Node::Create("HUD");
    hud->SetActive(false);
    ui_ = hud->AddComponent<GlobeMapUI>();
    ui_->mainUIRect = main_;
    ui_->homeButton = Node::Create("Home", main_->node());
    ui_->ccShortcutButton = Node::Create("Creator", main_->node());
    ui_->SetOnboardingController(Ref<GlobeMapOnboardingController>(&onboarding_));
  }
  ~GlobeMapUITest() override {
    Screen::Set({});
    LoadingManager::ScreenIsFading = false;
  }

  void Start() {
    ui_->node()->SetActive(true);
    Frame::Step();
  }

  TestWorld world_;
  GlobeMapOnboardingController onboarding_;
  Ref<UiRect> main_;
  Ref<GlobeMapUI> ui_;
};

TEST_F(GlobeMapUITest, TheHudSlidesOutWhileTheMapIsBusyAndBackWhenIdleWhateverTheWindowSize) {
  LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
  LogCapture log;  // The remote configuration of a test knows no keys.
  Start();
  ui_->SetState(GlobeMapUI::State::Hidden);
  Frame::StepSeconds(2);
  EXPECT_NEAR(main_->OffsetMax().y, 200, 0.5f);
  EXPECT_NEAR(main_->OffsetMin().y, -200, 0.5f);

  Screen::Set({800, 600});
  Frame::Step();
  ui_->SetState(GlobeMapUI::State::Idle);
  Frame::StepSeconds(2);
  EXPECT_NEAR(main_->OffsetMax().y, 0, 0.5f);
  EXPECT_NEAR(main_->OffsetMin().y, 0, 0.5f);

  Screen::Set({1600, 700});
  ui_->SetState(GlobeMapUI::State::PopupOpen);
  Frame::StepSeconds(2);
  EXPECT_NEAR(main_->OffsetMax().y, 200, 0.5f);
}

TEST_F(GlobeMapUITest, NothingChangesItsStateWhileTheScreenFades) {
  LogCapture log;
  Start();
  LoadingManager::ScreenIsFading = true;
  ui_->SetState(GlobeMapUI::State::Hidden);
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Idle);
  LoadingManager::ScreenIsFading = false;
  ui_->SetState(GlobeMapUI::State::Hidden);
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Hidden);
}

TEST_F(GlobeMapUITest, OnANewPlayersFirstVisitTheHomeAndCreatorButtonsStayAway) {
  LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 1);
  ASSERT_TRUE(Onboarding::ShouldPlayFTUE());
  LogCapture log;
  Start();
  EXPECT_FALSE(ui_->homeButton->IsActiveSelf());
  EXPECT_FALSE(ui_->ccShortcutButton->IsActiveSelf());
}

}  // namespace

namespace {

TEST_F(GlobeMap, TheEditButtonShowsOnlyOnAnEditableDistrictAtRest) {
  Open(3, [](District& district) { district.tags = district.Name == "District 1" ? "" : "hd_editable"; });
  const Ref<GlobeMapUI> ui = manager->UI;
  const Ref<HomeButton> button = Make<HomeButton>("Edit");  // Any of the HUD's buttons will do.
  ui->editDistrictButton = button;
  Frame::Step();
  EXPECT_TRUE(button->IsVisible());

  scroller->ScrollToLocalPosition(kWidth, GlobeMapDistrictManager::SCROLL_DURATION, false, true);
  Frame::Step(3);
  EXPECT_FALSE(button->IsVisible()) << "no edit mode while the strip moves";
  Frame::StepSeconds(3);
  EXPECT_FALSE(button->IsVisible()) << "District 1 is not editable";

  JumpTo(2);
  Frame::Step(2);
  EXPECT_TRUE(button->IsVisible());
  ui->SetState(GlobeMapUI::State::Hidden);
  button->Hide(true);
  Frame::Step(2);
  EXPECT_FALSE(button->IsVisible()) << "nor while the HUD is away";
}

}  // namespace
