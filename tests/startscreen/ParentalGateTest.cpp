/*
 * Drives a ParentalLockPanel with typed years, the back key and changes of screen size, and checks
 * its state, its shown digits, its place on screen and the block on touches. Some tests call Show
 * on the panel directly, and it then rests in the state a key led to. Others open it by a tap on a
 * settings button, which adds the slides, the shake and the button's action. Those tests have to
 * let time run, by stepping frames or by WaitForGate, before they check a settled state.
 */
#include "behaviours/Squash.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/window/Screen.h"
#include "kit/reachkit/ParentalLock.h"
#include "placement/TouchParserManager.h"
#include "startscreen/SettingsStartScreenButton.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

using GateState = ParentalLockPanel::State;

/// Writes down every change of the gate's state.
class GateWatcher : public Behaviour, public ParentalLockPanel::IStateChangeListener {
 public:
  List<std::pair<GateState, GateState>> changes;
  // Pairs stay in the order of the calls, so Last() is the newest change.
  void ParentalLockAfterStateChange(GateState from, GateState to) override { changes.Add({from, to}); }
};

/// A grown-ups' button whose action is counted.
class CountingGateButton : public ParentalGateButton {
 public:
  int passed = 0;

 protected:
  // A count and not a flag, so that an action run twice shows up as 2.
  void OnGatePassed() override { ++passed; }
};
DESCRIBE(CountingGateButton, ComponentContainer);

class ParentalGateTest : public StartScreenWorld {
 protected:
  static int ThisYear() { return Time::Local().year; }
  // Takes the world position, not the local one, so that it can be compared with heights in screen
  // pixels.
  static float PanelY(Ref<ParentalLockPanel> gate) { return gate->SelectedLayout()._background->node()->Position().y; }
  // MakeLayout puts the panel 40 canvas units above the centre. At a scale of 1 on a screen 768
  // high that gives 40 + 384 = 424.
  static float RestingY(Ref<ParentalLockPanel> gate) {
    Ref<UiRect> panel = gate->SelectedLayout()._background;
    return Canvas::Of(panel->node())->ScaleFactor() * 40 + Screen::Height() / 2.f;
  }
  /// Opens the gate through a settings button, as a child's tap does.
  template <class Button = SettingsStartScreenButton>
  static Ref<Button> OpenThroughSettings() {
    // A new button is made on every call, so a test can open the same gate again by calling this
    // twice.
    Ref<Button> button =
        MakeButtonNode("Settings")->AddComponent<Button>([](Button& made) { made.MySaveState.ignoreSerialize = true; });
    Frame::Step();
    button->OnPick({}, true);
    button->OnRelease({}, true);
    // Lets the slide in finish, because callers read the panel's place right afterwards and take
    // it as the resting one.
    Frame::StepSeconds(1.2f);
    return button;
  }
};

// The lowest adult age passes and one year less fails; one year above the highest fails too, so a
// year far in the past is no way in.
TEST_F(ParentalGateTest, AnAdultsYearSucceedsAndAnyOtherFails) {
  struct Case {
    int yearsAgo;
    GateState expected;
  };
  for (Case c : List<Case>{{40, GateState::Success},
                           {ParentalLockPanel::kAdultAgeMin, GateState::Success},
                           {ParentalLockPanel::kAdultAgeMin - 1, GateState::Failure},
                           {0, GateState::Failure},
                           {ParentalLockPanel::kAdultAgeMax + 1, GateState::Failure}}) {
    Ref<ParentalLockPanel> gate = MakeGate();
    gate->ResetDigits();
    gate->Show();
    // The typed number is a year of birth, so yearsAgo is the age reached this year, and 0 types
    // the present year.
    EnterYear(gate, ThisYear() - c.yearsAgo);
    EXPECT_EQ(gate->CurrentState(), c.expected) << c.yearsAgo;
    // Destroyed at once, so that the next case doesn't start with two gates in the scene.
    DestroyNow(gate->node());
  }
}

TEST_F(ParentalGateTest, KeysFillDeleteAndCancelOnlyWhileTheGateShows) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Ref<GateWatcher> watcher = Make<GateWatcher>();
  gate->SetStateChangeListener(watcher);
  // The gate isn't showing yet, so the key is dropped and the place for the next digit stays at 0.
  gate->OnButtonPressed(1);
  EXPECT_EQ(gate->CurrentDigit(), 0);

  gate->ResetDigits();
  gate->Show();
  EXPECT_TRUE(gate->SelectedLayout()._keypad._buttons[3]._button->Interactable);
  // With nothing typed, Delete has to leave the position at 0 and not step below it.
  gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Delete));
  EXPECT_EQ(gate->CurrentDigit(), 0);
  // Types two keys, 1 and 9, which leaves two places open; the Delete that follows takes back the
  // 9.
  EnterYear(gate, 19);
  gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Delete));
  EXPECT_EQ(ShownDigits(gate), "1___");
  gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Cancel));
  EXPECT_EQ(gate->CurrentState(), GateState::Cancelled);
  EXPECT_FALSE(gate->SelectedLayout()._keypad._buttons[3]._button->Interactable);
  // Cancelling keeps the typed 1 on show but shuts the keys, so this 5 changes neither the digits
  // nor the state.
  gate->OnButtonPressed(5);
  EXPECT_EQ(ShownDigits(gate), "1___");
  EXPECT_EQ(watcher->changes.Last(), std::pair(GateState::Showing, GateState::Cancelled));
}

TEST_F(ParentalGateTest, TheBackKeyCancelsAShowingGate) {
  Ref<ParentalLockPanel> gate = MakeGate();
  gate->Show();
  PressBackKey();
  EXPECT_EQ(gate->CurrentState(), GateState::Cancelled);
}

TEST_F(ParentalGateTest, TurningTheScreenClearsTheDigitsAndSwitchesLayoutInTheSameState) {
  Ref<ParentalLockPanel> gate = MakeGate();
  gate->Show();
  EnterYear(gate, 19);
  EXPECT_TRUE(gate->IsLandscape());
  // Taller than wide now, which selects the portrait layout; the gate gets one frame to notice.
  SetScreen(768, 1024);
  Frame::Step();
  EXPECT_FALSE(gate->IsLandscape());
  EXPECT_EQ(gate->CurrentState(), GateState::Showing);
  // The 1 and the 9 are given up with the old layout, so typing starts again from the first place.
  EXPECT_EQ(gate->CurrentDigit(), 0);
  EXPECT_EQ(ShownDigits(gate), "____");
  EXPECT_TRUE(gate->SelectedLayout()._root->IsActiveSelf());
  EXPECT_FALSE(gate->_landscapeLayout._root->IsActiveSelf());
}

TEST_F(ParentalGateTest, AChildsYearShakesTheGateAndLetsItTryAgain) {
  Ref<ParentalLockPanel> gate = MakeGate();
  OpenThroughSettings();
  EXPECT_TRUE(TouchParserManager::Instance()->BlockAllInputs);
  // Taken after the slide in has ended, so it is the place the shake must return to.
  const Vec3 place = gate->SelectedLayout()._background->node()->LocalPosition();

  EnterYear(gate, ThisYear());
  EXPECT_EQ(gate->CurrentState(), GateState::Shaking);
  // A few frames into the shake the panel stands off its place sideways.
  Frame::Step(3);
  EXPECT_NE(gate->SelectedLayout()._background->node()->LocalPosition().x, place.x);
  WaitForGate();
  EXPECT_EQ(gate->CurrentState(), GateState::Showing);
  EXPECT_EQ(gate->SelectedLayout()._background->node()->LocalPosition(), place);
  EXPECT_EQ(ShownDigits(gate), "____");
  // The gate is still open after the shake, so touches to the rest of the screen stay blocked.
  EXPECT_TRUE(TouchParserManager::Instance()->BlockAllInputs);
}

TEST_F(ParentalGateTest, AnAdultsYearSlidesTheGateAwayAndThenRunsTheButtonsAction) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Ref<CountingGateButton> button = OpenThroughSettings<CountingGateButton>();
  EnterYear(gate, ThisYear() - 40);
  // The year is right, but the action waits until the panel has slid away.
  EXPECT_EQ(button->passed, 0);
  WaitForGate();
  EXPECT_EQ(gate->CurrentState(), GateState::Hidden);
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
  EXPECT_EQ(button->passed, 1);
}

TEST_F(ParentalGateTest, CancellingTheGateRunsNoAction) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Ref<CountingGateButton> button = OpenThroughSettings<CountingGateButton>();
  PressBackKey();
  WaitForGate();
  EXPECT_EQ(gate->CurrentState(), GateState::Hidden);
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
  EXPECT_EQ(button->passed, 0);
}

TEST_F(ParentalGateTest, AReleaseWhileTheSwipeGateShowsNeitherOpensTheGateNorForgetsASlideOff) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Ref<SettingsStartScreenButton> button =
      MakeButtonNode("Settings")->AddComponent<SettingsStartScreenButton>([](SettingsStartScreenButton& made) {
        made.MySaveState.ignoreSerialize = true;
      });
  Frame::Step();
  button->OnPick({}, true);
  // Sliding off and back on marks the touch as lost, and a release after that must not open the
  // gate.
  button->OnMove({}, false);
  button->OnMove({}, true);
  // The flag is static and outlives this test, so it is set back right after the release it is
  // meant for.
  Kelo::ReachKit::ParentalLock::visible = true;
  button->OnRelease({}, true);
  Kelo::ReachKit::ParentalLock::visible = false;
  EXPECT_TRUE(button->LostTouch());
  // The release under the swipe gate left the lost touch standing, so this one is still refused.
  button->OnRelease({}, true);
  EXPECT_EQ(gate->CurrentState(), GateState::Hidden);

  // A new pick starts a new touch and clears the loss, so its release opens the gate.
  button->OnPick({}, true);
  button->OnRelease({}, true);
  EXPECT_EQ(gate->CurrentState(), GateState::Showing);
}

// After the screen changed, the gate once took its resting place from a panel that had slid away, and later
// openings stayed out of sight with every touch blocked.
TEST_F(ParentalGateTest, AfterTheScreenChangesTheGateStillComesToRestOnScreen) {
  struct Case {
    int width, height;
    bool whileOpen;
  };
  // 1280x720 changes the shape from 4:3 to 16:9, while 1440x1080 keeps 4:3 and changes just the
  // size.
  for (Case c : List<Case>{{1280, 720, true}, {1280, 720, false}, {1440, 1080, true}}) {
    // The round before left another size behind, and each case has to start from the same one.
    SetScreen(1024, 768);
    Ref<ParentalLockPanel> gate = MakeGate();
    OpenThroughSettings();
    if (!c.whileOpen) {
      gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Cancel));
      WaitForGate();
    }
    SetScreen(c.width, c.height);
    Frame::Step();
    // Here the gate is still open when the size changes, so it slides out on the new screen; in
    // the other case it had gone before the change.
    if (c.whileOpen) {
      gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Cancel));
      WaitForGate();
    }
    OpenThroughSettings();
    EXPECT_NEAR(PanelY(gate), RestingY(gate), 1) << c.width << "x" << c.height;
    EXPECT_GT(PanelY(gate), 0);
    gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Cancel));
    WaitForGate();
    EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
    DestroyNow(gate->node());
  }
}

TEST_F(ParentalGateTest, ASlideOutSoonAfterASlideInFadesBackOverTheTimeItHadRun) {
  Ref<ParentalLockPanel> gate = MakeGate();
  // MakeLayout gives the overlay an alpha of 0, so a value above 0 later shows that the fade in
  // has begun.
  Ref<UiImage> overlay = gate->SelectedLayout()._overlay->GetComponent<UiImage>();
  gate->Show();
  gate->TransitionInLandscape();
  Frame::StepSeconds(0.2f);
  const float darkest = overlay->color.a;
  EXPECT_GT(darkest, 0);
  gate->TransitionOutLandscape({});
  // The slide in was turned round after 0.2 s. If the way back takes those same 0.2 s, 0.25 s is
  // enough to clear the overlay.
  Frame::StepSeconds(0.25f);
  EXPECT_LT(overlay->color.a, 0.01f);
}

}  // namespace
