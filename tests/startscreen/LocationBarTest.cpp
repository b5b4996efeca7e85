/*
 * Tests what stands over a location: the back button together with the back key, the bar of
 * buttons that goes away and returns, and the flash. Each has its own fixture, and callbacks are
 * counted or listed to show how often and in what order they came. LoadingManager's static lock
 * stands for a scene change under way, so a test that sets it also has to clear it. Time passes in
 * steps with checks in between, to catch what must not have happened yet.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutGroup.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "startscreen/BackButton.h"
#include "startscreen/PlaySceneUI.h"
#include "startscreen/SceneUI.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

class LocationBarTest : public StartScreenWorld {
 protected:
  LocationBarTest() {
    back_ = Make<BackButton>("Back");
    back_->FadeRoutineComplete.Add([this] { ++waysBack_; });
    Frame::Step();
  }

  Ref<BackButton> back_;
  int waysBack_ = 0;
};

TEST_F(LocationBarTest, TheButtonSwellsUnderTheFingerAndAFingerThatSlidesOffDoesNothing) {
  back_->OnEnter();
  Frame::StepSeconds(1);
  EXPECT_NEAR(back_->node()->LocalScale().x, BackButton::BIG_SCALE, 0.01f);
  // The exit has to come before the release; it is what turns the release into no press.
  back_->OnExit();
  back_->OnRelease();
  Frame::Step();
  EXPECT_LT(back_->node()->LocalScale().x, BackButton::BIG_SCALE);
  Frame::StepSeconds(1);
  EXPECT_NEAR(back_->node()->LocalScale().x, BackButton::DEFAULT_SCALE, 0.01f);
  EXPECT_FALSE(back_->HasBeenPressed());
}

TEST_F(LocationBarTest, ThePressSavesAndGoesToTheGlobeMapOnce) {
  int pressed = 0;
  back_->BackButtonPressed.Add([&pressed] { ++pressed; });
  // Adds 10 where the button's own event adds 1, so 11 proves one call of each; a second press
  // would give 22.
  BackButton::StaticBackButtonPressed.Add([&pressed] { pressed += 10; });
  back_->OnEnter();
  back_->OnRelease();
  EXPECT_EQ(pressed, 11);
  PressBackKey();
  back_->OnRelease();
  Frame::StepSeconds(4);
  EXPECT_EQ(waysBack_, 1);
  EXPECT_EQ(pressed, 11);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);
  // The static event outlives the test, while its listener refers to a local variable that goes
  // away here.
  BackButton::StaticBackButtonPressed.Clear();
}

// The key once ignored a scene change that was under way, and cut it short with a second save and load.
TEST_F(LocationBarTest, TheBackKeyWaitsWhileASceneChangeIsUnderWay) {
  LoadingManager::LockGuiInteractions = true;
  PressBackKey();
  Frame::StepSeconds(4);
  EXPECT_FALSE(back_->HasBeenPressed());
  EXPECT_EQ(waysBack_, 0);

  // The press that had to wait and the next one must make a single way back between them.
  LoadingManager::LockGuiInteractions = false;
  PressBackKey();
  EXPECT_TRUE(back_->HasBeenPressed());
  Frame::StepSeconds(4);
  EXPECT_EQ(waysBack_, 1);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);
}

// A press while the location fades in, which the child sees already, must not be lost.
TEST_F(LocationBarTest, TheBackKeyPressedDuringASceneChangeCountsOnceItIsOver) {
  LoadingManager::LockGuiInteractions = true;
  PressBackKey();
  Frame::Step();
  EXPECT_FALSE(back_->HasBeenPressed());

  LoadingManager::LockGuiInteractions = false;
  // No second key press: the one made under the lock is remembered and acts now.
  Frame::StepSeconds(4);
  EXPECT_EQ(waysBack_, 1);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);
}

class SceneUITest : public StartScreenWorld {
 protected:
  SceneUITest() {
    Ref<Node> bar = Node::Create("Bar");
    bar->AddComponent<UiRect>();
    Ref<UiRect> container = Node::Create("Buttons", bar)->AddComponent<UiRect>();
    container->SetSizeDelta({600, 120});
    Ref<Node> right = Node::Create("ButtonsRight", container->node());
    right->AddComponent<UiRect>();
    right->AddComponent<UiLayoutGroup>()->PaddingRight = 8;
    auto button = [&](const std::string& name) { return Node::Create(name, right)->AddComponent<UiButton>(); };
    ui_ = bar->AddComponent<SceneUI>([&](SceneUI& made) {
      made.buttonsContainer = container;
      made.backButton = button("Back");
      made.startButton = button("Record")->node();
    });
    Frame::Step();
  }

  Vec2 Place() const { return ui_->buttonsContainer->AnchoredPosition(); }

  Ref<SceneUI> ui_;
};

TEST_F(SceneUITest, TheBarAlwaysTakesItsOwnTimeToComeBack) {
  ui_->HideButtons();
  Frame::StepSeconds(0.4f);
  EXPECT_EQ(Place(), ui_->HiddenPosition());
  EXPECT_FALSE(ui_->backButton->Interactable);

  // The 2 doesn't set the pace: the bar is still on its way after 0.2 seconds and in place after
  // 0.4.
  ui_->ShowButtons(2);
  Frame::StepSeconds(0.2f);
  EXPECT_NE(Place(), ui_->VisiblePosition());
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Place(), ui_->VisiblePosition());
  EXPECT_TRUE(ui_->backButton->Interactable);
}

TEST_F(SceneUITest, ARightOffsetIsAddedToTheBarsOwnPaddingNotToTheLastOffset) {
  Ref<UiLayoutGroup> right = ui_->buttonsContainer->node()->Find("ButtonsRight")->GetComponent<UiLayoutGroup>();
  ui_->SetRightButtonsOffset(92);
  // Set twice on purpose: added to the last offset it would be 8 + 92 + 92 = 192 instead of 100.
  ui_->SetRightButtonsOffset(92);
  EXPECT_EQ(right->PaddingRight, 8 + 92);
  ui_->SetRightButtonsOffset(0);
  EXPECT_EQ(right->PaddingRight, 8);
}

class FlashTest : public StartScreenWorld {
 protected:
  FlashTest() {
    flash_ = Node::Create("Flash")->AddComponent<UiImage>();
    flash_->node()->SetActive(false);
    ui_ = Node::Create("Overlay")->AddComponent<PlaySceneUI>([&](PlaySceneUI& made) { made.flashImage = flash_; });
  }

  void Flash(AnimationCurve curve, const std::string& name) {
    ui_->flashAlphaCurve = std::move(curve);
    ui_->FlashScreen([this, name] { moments_.Add(name + " opaque"); }, [this, name] { moments_.Add(name + " done"); });
  }

  Ref<UiImage> flash_;
  Ref<PlaySceneUI> ui_;
  List<std::string> moments_;
};

TEST_F(FlashTest, AFlashThatNeverTurnsWhiteReportsItsOpaqueMomentOnceBeforeItEnds) {
  EXPECT_EQ(PlaySceneUI::Instance(), ui_);
  // Ends at 0.8, so full white is never reached. At 0.2 seconds nothing is told; once the curve
  // runs out, the opaque moment comes first and then the end.
  Flash(AnimationCurve::Linear({{0, 0}, {0.3f, 0.8f}}), "short");
  EXPECT_TRUE(flash_->node()->IsActiveSelf());
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(moments_.Empty());
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(moments_, (List<std::string>{"short opaque", "short done"}));
  EXPECT_FALSE(flash_->node()->IsActiveSelf());
}

TEST_F(FlashTest, ANewFlashReplacesOneThatRunsAndStartsFromClear) {
  Flash(AnimationCurve::Linear({{0, 0}, {0.2f, 1}, {2, 0}}), "first");
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(moments_, (List<std::string>{"first opaque"}));
  Flash(AnimationCurve::Linear({{0, 0}, {0.4f, 1}, {0.8f, 0}}), "second");
  // The first flash was at about 0.94 by now (1 - 0.1 / 1.8); the new one must not go on from
  // there.
  EXPECT_LT(flash_->color.a, 0.05f);
  // Long enough for the first flash to have ended at 2 seconds, had it not been replaced: its end
  // is never told.
  Frame::StepSeconds(3);
  EXPECT_EQ(moments_, (List<std::string>{"first opaque", "second opaque", "second done"}));
}

}  // namespace
