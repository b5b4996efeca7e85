/*
 * Tests the HUD of the globe map at three levels: alone on a canvas, with the building picker and
 * the delete confirmation attached, and on the loaded map with its strip. The HUD's state decides
 * where its main rectangle rests: Idle keeps it in place, while Hidden and PopupOpen slide it out.
 * Opening a popup sets PopupOpen and cancelling it leads to Hidden, not back to Idle. In the
 * canvas tests everything is wired up while the HUD is inactive, and Start() then brings it to
 * life.
 */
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
#include "graphics/animation/UISvg.h"
#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"
#include "homedesigner/exterior/BuildingTemplateUIContainer.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "startscreen/SlideToConfirmWindow.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/graphics/TestArt.h"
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
    // Anchored to the corners with zero offsets, the rectangle fills the canvas, so its offsets
    // later read directly as the distance it has slid from rest.
    main_->SetAnchors({0, 0}, {1, 1});
    main_->SetOffsetMin({0, 0});
    main_->SetOffsetMax({0, 0});
    const Ref<Node> hud = Node::Create("HUD");
    // The HUD stays inactive until Start(), so that its references and the load count a test
    // chooses are in place when it first runs.
    hud->SetActive(false);
    ui_ = hud->AddComponent<GlobeMapUI>();
    ui_->mainUIRect = main_;
    ui_->homeButton = Node::Create("Home", main_->node());
    ui_->ccShortcutButton = Node::Create("Creator", main_->node());
    ui_->SetOnboardingController(Ref<GlobeMapOnboardingController>(&onboarding_));
  }
  // The window size and the fading flag are static, so they are put back here for the tests that
  // follow.
  ~GlobeMapUITest() override {
    Screen::Set({});
    LoadingManager::ScreenIsFading = false;
  }

  void Start() {
    ui_->node()->SetActive(true);
    Frame::Step();
  }

  // Members are destroyed in reverse order, so the world and the onboarding controller outlive the
  // HUD reference that was given the controller's address.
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
  // The top edge moves up by 200 and the bottom edge down by 200, so what is anchored to either
  // edge leaves the screen on its own side.
  EXPECT_NEAR(main_->OffsetMax().y, 200, 0.5f);
  EXPECT_NEAR(main_->OffsetMin().y, -200, 0.5f);

  // The window changes size while the HUD is away. The way back must still end at offsets of zero,
  // not at a position worked out for the old size.
  Screen::Set({800, 600});
  Frame::Step();
  ui_->SetState(GlobeMapUI::State::Idle);
  Frame::StepSeconds(2);
  EXPECT_NEAR(main_->OffsetMax().y, 0, 0.5f);
  EXPECT_NEAR(main_->OffsetMin().y, 0, 0.5f);

  // Here no frame passes between the new size and the new state, so the slide out begins before
  // any update has seen the resize.
  Screen::Set({1600, 700});
  ui_->SetState(GlobeMapUI::State::PopupOpen);
  Frame::StepSeconds(2);
  EXPECT_NEAR(main_->OffsetMax().y, 200, 0.5f);
}

TEST_F(GlobeMapUITest, NothingChangesItsStateWhileTheScreenFades) {
  LogCapture log;
  Start();
  LoadingManager::ScreenIsFading = true;
  // A change asked for during a fade is dropped, not kept for later: the state is still Idle, and
  // the same request has to be made again once the fade is over.
  ui_->SetState(GlobeMapUI::State::Hidden);
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Idle);
  LoadingManager::ScreenIsFading = false;
  ui_->SetState(GlobeMapUI::State::Hidden);
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Hidden);
}

TEST_F(GlobeMapUITest, OnANewPlayersFirstVisitTheHomeAndCreatorButtonsStayAway) {
  // The count has to be set before Start(), because the buttons are judged as the HUD starts up.
  LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 1);
  ASSERT_TRUE(Onboarding::ShouldPlayFTUE());
  LogCapture log;
  Start();
  EXPECT_FALSE(ui_->homeButton->IsActiveSelf());
  EXPECT_FALSE(ui_->ccShortcutButton->IsActiveSelf());
}

/// The home designer's picker and delete confirmation over the HUD, with a library of a bakery drawn in two pieces
/// and a barn.
class GlobeMapUIPopupsTest : public GlobeMapUITest {
 protected:
  GlobeMapUIPopupsTest() {
    // The drawings are set up first because the library entries below refer to them by name.
    UseDrawings({Svg("roof", Square("fill='red'")), Svg("wall", Square("fill='white'"))});
    library_ = Assets::Create<BuildingTemplateLibrary>();
    for (const char* name : {"Bakery", "Barn"}) {
      const auto building = Assets::Create<HomeDesignerBuilding>();
      building->Name = name;
      library_->entries.Add({.building = building});
    }
    // The two lists run in parallel: the wall sits at {0, 0} and the roof at {0, 80}. The barn's
    // lists stay empty, which the delete test relies on.
    library_->entries[0].uiSvgReferences = {Drawing("wall"), Drawing("roof")};
    library_->entries[0].uiSvgPositions = {{0, 0}, {0, 80}};
    ui_->templateLibrary = library_;

    picker_ = Make<BuildingTemplateSelectionUI>("Picker", main_->node());
    picker_->BuildButton = Node::Create("Build", picker_->node());
    picker_->AlreadyBuiltIcon = Node::Create("Built", picker_->node());
    picker_->ScrollableTemplate = Make<UiRect>("Cell", picker_->node())->node();
    ui_->buildingTemplateSelectionUI = picker_;

    const Ref<Node> window = Node::Create("DeleteWindow", main_->node());
    window->AddComponent<UiRect>();
    ui_->deleteBuildingConfirmWindow = window->AddComponent<SlideToConfirmWindow>();
    preview_ = Make<BuildingTemplateUIContainer>("Preview", window);
    // The template is only a pattern for the pieces. It is switched off when the preview is filled
    // and is not among the preview's graphics.
    preview_->svgTemplate = Make<UISvg>("Piece", preview_->node());
    ui_->deleteBuildingContainer = preview_;
    LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
  }

  using BuildingTemplateSelectionUI = HomeDesigner::Exterior::BuildingTemplateSelectionUI;
  using BuildingTemplateUIContainer = HomeDesigner::Exterior::BuildingTemplateUIContainer;
  Ref<BuildingTemplateLibrary> library_;
  Ref<BuildingTemplateSelectionUI> picker_;
  Ref<BuildingTemplateUIContainer> preview_;
};

TEST_F(GlobeMapUIPopupsTest, ThePickerOpensOnceAtATimeAndAClosingWithoutAChoiceSendsTheHudAway) {
  LogCapture log;
  Start();
  ASSERT_EQ(BuildingTemplateSelectionUI::Instance(), picker_);
  // The first entry has the focus from the start. The checks of the build button and the built
  // icon below are therefore about the bakery.
  ASSERT_NE(picker_->GetFocusedItem(), nullptr);
  EXPECT_EQ(picker_->GetFocusedItem()->building->Name, "Bakery");

  // Buildings are registered by name, through a static call and before the picker opens. The
  // focused bakery then shows the built icon in place of the build button.
  BuildingTemplateSelectionUI::RegisterBuildingBuilt("Bakery");
  List<std::string> answers;
  ui_->OpenBuildingTemplateSelection(
      [&](Ref<HomeDesignerBuilding> building) { answers.Add(building ? building->Name : "none"); });
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::PopupOpen);
  EXPECT_TRUE(picker_->IsOpen());
  EXPECT_TRUE(picker_->AlreadyBuiltIcon->IsActiveSelf()) << "the bakery stands in the district already";
  EXPECT_FALSE(picker_->BuildButton->IsActiveSelf());

  // The picker is already open, so this request is ignored and its callback is never kept.
  // Cancelling then answers only the first caller, with a null building that is noted as "none".
  ui_->OpenBuildingTemplateSelection([&](Ref<HomeDesignerBuilding>) { answers.Add("second"); });
  picker_->Cancel();
  EXPECT_EQ(answers, (List<std::string>{"none"}));
  EXPECT_FALSE(picker_->IsOpen());
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Hidden);
  picker_->Cancel();
  EXPECT_EQ(answers.Count(), 1) << "a closed picker answers nobody";

  // With the bakery gone from the district, the next opening has to judge the focused item afresh
  // and offer the build button again. An empty callback is accepted here.
  BuildingTemplateSelectionUI::RegisterBuildingDestroyed("Bakery");
  ui_->OpenBuildingTemplateSelection({});
  EXPECT_TRUE(picker_->BuildButton->IsActiveSelf());
  EXPECT_FALSE(picker_->AlreadyBuiltIcon->IsActiveSelf());
}

TEST_F(GlobeMapUIPopupsTest, TheDeleteConfirmationPreviewsTheBuildingInItsPiecesAndACancelSendsTheHudAway) {
  LogCapture log;
  Start();
  int confirmed = 0;
  ui_->OpenDeleteBuildingConfirmWindow(library_->entries[0].building, [&] { ++confirmed; });
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::PopupOpen);
  // There is one graphic for each piece, in the order of the entry: the wall at index 0 and the
  // roof at index 1.
  ASSERT_EQ(preview_->Graphics().Count(), 2);
  EXPECT_EQ(preview_->Graphics()[1]->SvgReference(), Drawing("roof"));
  EXPECT_FALSE(preview_->svgTemplate->node()->IsActiveSelf());

  // The barn has no pieces, so had this opening replaced the first, the count below would be 0 and
  // not 2.
  ui_->OpenDeleteBuildingConfirmWindow(library_->entries[1].building, {});
  EXPECT_EQ(preview_->Graphics().Count(), 2) << "a second opening waits for the first to close";
  ui_->deleteBuildingConfirmWindow->Cancel();
  EXPECT_EQ(ui_->GetCurrentState(), GlobeMapUI::State::Hidden);
  // Cancelling closes the window without running the callback for a confirmed deletion.
  EXPECT_EQ(confirmed, 0);

  ui_->OpenDeleteBuildingConfirmWindow(library_->entries[1].building, {});
  EXPECT_EQ(preview_->Graphics().Count(), 0) << "the barn has no pieces, and the bakery's are gone";
}

}  // namespace

namespace {

TEST_F(GlobeMap, TheEditButtonShowsOnlyOnAnEditableDistrictAtRest) {
  // Districts 0 and 2 carry the tag and District 1 has none, so the strip starts and ends on an
  // editable district with a plain one in between.
  Open(3, [](District& district) { district.tags = district.Name == "District 1" ? "" : "hd_editable"; });
  const Ref<GlobeMapUI> ui = manager->UI;
  const Ref<HomeButton> button = Make<HomeButton>("Edit");  // Any of the HUD's buttons will do.
  // The button goes into the HUD of the loaded scene, so this can only follow Open(). Its
  // visibility is then decided as frames pass.
  ui->editDistrictButton = button;
  Frame::Step();
  EXPECT_TRUE(button->IsVisible());

  scroller->ScrollToLocalPosition(kWidth, GlobeMapDistrictManager::SCROLL_DURATION, false, true);
  // Three frames in, the strip is still on its way. The three seconds below let it come to rest,
  // so from then on the missing tag alone keeps the button away.
  Frame::Step(3);
  EXPECT_FALSE(button->IsVisible()) << "no edit mode while the strip moves";
  Frame::StepSeconds(3);
  EXPECT_FALSE(button->IsVisible()) << "District 1 is not editable";

  JumpTo(2);
  Frame::Step(2);
  EXPECT_TRUE(button->IsVisible());
  ui->SetState(GlobeMapUI::State::Hidden);
  // The button is hidden by hand at once. District 2 is editable and at rest, so if the HUD's
  // state were ignored, the next two frames would bring the button back.
  button->Hide(true);
  Frame::Step(2);
  EXPECT_FALSE(button->IsVisible()) << "nor while the HUD is away";
}

}  // namespace
