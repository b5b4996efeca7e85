/*
 * Plays touches and back-key presses to the start screen's buttons and checks what they set off:
 * press events, the way to the globe map, quitting, or a section that disappears. Touches go
 * straight to OnPick, OnMove and OnRelease, whose second argument says whether the finger is on
 * the button. The parental lock's flag, the preferences and the ReachKit controller are shared
 * beyond a single button, so some tests act on the buttons through them.
 */
#include "behaviours/Squash.h"
#include "engine/storage/Preferences.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/MapCamera.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/ParentalLock.h"
#include "placement/TouchInputParser.h"
#include "placement/ViewportAnchor.h"
#include "startscreen/ForParentsStartScreenButton.h"
#include "startscreen/PlayButton.h"
#include "startscreen/ReachKitVisibilityController.h"
#include "startscreen/StartScreenButton.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

using ButtonsTest = StartScreenWorld;

enum class Finger { Pick, Inside, Outside, Lift, LiftOutside };

/// Presses that a sequence of finger steps gives a start-screen button.
TEST_F(ButtonsTest, AStartScreenButtonActsOnlyOnATouchThatNeverLeftIt) {
  struct Case {
    List<Finger> steps;
    int presses;
  };
  using enum Finger;
  // Leaving the button spoils a touch until the next Pick: Pick, Outside, Inside, Lift gives 0
  // presses, and the same followed by Pick, Lift gives 1.
  for (const Case& c : List<Case>{{{Pick, Lift}, 1},
                                  {{Pick, Outside, Inside, Lift}, 0},
                                  {{Pick, Outside, Inside, Lift, Pick, Lift}, 1},
                                  {{Pick, LiftOutside}, 0},
                                  {{Pick, Inside, Inside, Lift, Pick, Lift}, 2}}) {
    const Ref<Node> node = MakeButtonNode("Reset");
    node->AddComponent<ViewportAnchor>();
    Ref<StartScreenButton> button = node->AddComponent<StartScreenButton>();
    List<Ref<StartScreenButton>> pressed;
    button->OnButtonPressed.Add([&pressed](Ref<StartScreenButton> b) { pressed.Add(b); });
    for (Finger step : c.steps) {
      if (step == Pick) button->OnPick({}, true);
      if (step == Inside || step == Outside) button->OnMove({}, step == Inside);
      if (step == Lift || step == LiftOutside) button->OnRelease({}, step == Lift);
    }
    EXPECT_EQ(pressed.Count(), c.presses);
    if (!pressed.Empty()) EXPECT_EQ(pressed[0], button);
    // Holds for a lift that presses nothing too: in the second case the finger came back before it
    // lifted, and the squash must still let go.
    if (c.steps.Last() == Lift) EXPECT_EQ(node->GetComponent<Squash>()->State, Squash::StateEnum::Recovering);
    DestroyNow(node);
  }
}

class PlayButtonTest : public StartScreenWorld {
 protected:
  PlayButtonTest() {
    const Ref<Node> node = MakeButtonNode("Play");
    reachKit_ = Make<ReachKitVisibilityController>("ReachKit");
    button_ = node->AddComponent<PlayButton>([this](PlayButton& play) {
      play.MySaveState.ignoreSerialize = true;
      play.reachKitVisibilityController = reachKit_;
    });
    button_->OnReleased.Add([this] { ++released_; });
    Frame::Step();
  }

  void Tap() {
    button_->OnPick({}, true);
    button_->OnRelease({}, true);
  }

  Ref<PlayButton> button_;
  Ref<ReachKitVisibilityController> reachKit_;
  int released_ = 0;
};

TEST_F(PlayButtonTest, ATapLeadsToTheGlobeMapOnceAVisit) {
  EXPECT_EQ(PlayButton::GetInstance(), button_);
  // A touch that slid off comes first, to show that it doesn't use up the one press that the
  // button has.
  button_->OnPick({}, true);
  button_->OnMove({}, false);
  button_->OnRelease({}, true);
  EXPECT_EQ(released_, 0);

  Tap();
  Tap();
  EXPECT_EQ(released_, 1);
  EXPECT_TRUE(button_->HasBeenPressed());
  Frame::StepSeconds(4);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);
  EXPECT_TRUE(MapCamera::ZoomOnNextStart);
}

TEST_F(PlayButtonTest, ItIgnoresEveryTapOnceMarkedAsPressedOrWhileTheSwipeGateShows) {
  button_->OnPick({}, true);
  button_->OnMove({}, false);
  // Set and cleared by hand, as this flag is static and outlives the button. The release that
  // falls in between must leave the touch marked as lost.
  Kelo::ReachKit::ParentalLock::visible = true;
  button_->OnRelease({}, true);
  Kelo::ReachKit::ParentalLock::visible = false;
  EXPECT_TRUE(button_->LostTouch());

  button_->SetAsPressed();
  // Neither this release nor the tap may change anything after SetAsPressed: the lost touch of the
  // first pick is still there at the end, though Tap picks anew.
  button_->OnRelease({}, true);
  Tap();
  EXPECT_EQ(released_, 0);
  EXPECT_TRUE(button_->LostTouch());
}

TEST_F(PlayButtonTest, TheBackKeyQuitsOnlyWhileTheKeypadGateIsHidden) {
  Ref<ParentalLockPanel> gate = MakeGate();
  DestroyNow(button_->node());
  button_ = MakeButtonNode("Play")->AddComponent<PlayButton>(
      [](PlayButton& play) { play.MySaveState.ignoreSerialize = true; });
  Frame::Step();
  gate->Show();
  PressBackKey();
  EXPECT_FALSE(App::IsQuitRequested());
  EXPECT_EQ(gate->CurrentState(), ParentalLockPanel::State::Cancelled);

  gate->Hide();
  // The other gate blocks the key as well, though the keypad is hidden now; only the third press
  // quits.
  Kelo::ReachKit::ParentalLock::visible = true;
  PressBackKey();
  Kelo::ReachKit::ParentalLock::visible = false;
  EXPECT_FALSE(App::IsQuitRequested());
  PressBackKey();
  EXPECT_TRUE(App::IsQuitRequested());
}

TEST_F(ButtonsTest, TheParentsButtonGoesWhenTheParentsSectionIsSwitchedOffAndTheAppResumes) {
  const Ref<Node> node = MakeButtonNode("ForParents");
  Node::Create("Sprite", node);
  node->AddComponent<ViewportAnchor>();
  Ref<ForParentsStartScreenButton> button = node->AddComponent<ForParentsStartScreenButton>(
      [](ForParentsStartScreenButton& made) { made.MySaveState.ignoreSerialize = true; });
  EXPECT_FALSE(button->Disabled());
  EXPECT_TRUE(node->Find("Sprite")->IsActiveSelf());

  Preferences::SetInt("parents_enabled", 0);
  // The changed preference is picked up on resume, so the app is paused and resumed.
  App::SetPaused(true);
  App::SetPaused(false);
  EXPECT_TRUE(button->Disabled());
  EXPECT_FALSE(node->Find("Sprite")->IsActiveSelf());
  // Hiding the sprite leaves the touch parser on the parent node, so that is marked busy as well.
  EXPECT_TRUE(node->GetComponent<TouchInputParser>()->TouchBusy);
}

TEST_F(ButtonsTest, TheParentsSectionsButtonsGoWithTheStartScreenHoweverItIsLeft) {
  const Ref<ReachKitVisibilityController> reachKit = Make<ReachKitVisibilityController>("ReachKit");
  reachKit->ShowReachKit();
  const Ref<Kelo::ReachKit::Native> tiles = Kelo::ReachKit::Controller::Instance()->Native;
  EXPECT_TRUE(tiles->isParentsTileVisible);
  // Nobody hides the section first: its teardown has to do it. The tiles were fetched beforehand
  // and belong to the controller, which stays.
  DestroyNow(reachKit->node());
  EXPECT_EQ(Kelo::ReachKit::Controller::Instance()->State, Kelo::ReachKit::ControllerState::Hidden);
  EXPECT_FALSE(tiles->isParentsTileVisible);
  EXPECT_FALSE(tiles->isSettingsTileVisible);
}

}  // namespace
