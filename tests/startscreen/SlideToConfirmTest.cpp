/*
 * Moves the knob of a SlideToConfirmWindow by finger positions in screen pixels and checks when it
 * confirms, when it slides back and when its looping sound ends. The constructor opens the window
 * with callbacks that count, and the tests then press, drag, let time run and lift. The way along
 * the track passes through resistanceCurve before it moves the knob, so a test can swap the curve
 * to hold the knob short of the end.
 */
#include "engine/audio/SoundClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/window/Screen.h"
#include "presentation/sound/AudioManager.h"
#include "startscreen/SlideToConfirmWindow.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

/// A window on an overlay canvas whose track is 400 pixels long, from x = 312 to 712 of the screen.
class SlideToConfirmTest : public StartScreenWorld {
 protected:
  SlideToConfirmTest() {
    Make<AudioManager>("Audio");
    Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<UiRect>();
    canvas->AddComponent<Canvas>();
    Ref<Node> window = Node::Create("Window", canvas);
    window->AddComponent<UiRect>()->SetSizeDelta({1024, 768});
    Ref<Node> panel = Node::Create("Panel", window);
    panel->AddComponent<UiRect>();
    Ref<UiRect> track = Node::Create("Track", panel)->AddComponent<UiRect>();
    track->SetSizeDelta({400, 80});
    Ref<PointerTrigger> knob = Node::Create("Knob", track->node())->AddComponent<PointerTrigger>();
    Waveform hum;
    hum.Samples.assign(44100, 1000);
    window_ = window->AddComponent<SlideToConfirmWindow>([&](SlideToConfirmWindow& made) {
      made.mainPanel = panel;
      made.dragArea = track;
      made.draggableObject = knob;
      // Knob positions are measured from the middle of the track, at x = 512 on the screen. A
      // finger at 600 is 288 of 400 pixels along, or 0.72, which puts the knob at -200 + 400 *
      // 0.72 = 88.
      made.startPosition = {-200, 0};
      made.endPosition = {200, 0};
      made.resistanceCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
      made.ConfirmDelay = 0.2f;
      made.ConfirmCloseDelay = 0.5f;
      made.loopingDragAudio = AudioParameters{.Clip = Assets::Create<SoundClip>(hum), .Loop = true};
    });
    Frame::Step();
    window_->Open([this] { ++confirmed_; }, [this] { ++cancelled_; });
  }

  void Press(float x) { window_->PointerDown({.Position = {x, 384}}, true); }
  void DragTo(float x) { window_->Drag({.Position = {x, 384}}); }
  // Lifting is the same call with false, and its position is left empty.
  void Lift() { window_->PointerDown({.Position = {}}, false); }
  float KnobX() const { return window_->draggableObject->node()->LocalPosition().x; }

  Ref<SlideToConfirmWindow> window_;
  int confirmed_ = 0, cancelled_ = 0;
};

TEST_F(SlideToConfirmTest, DraggingToTheEndConfirmsAfterTheDelayAndCloses) {
  Press(312);
  // Past the track's end at 712, so the knob is held at the end and the drag counts as complete.
  DragTo(740);
  // Covers the 0.2 s before the confirmation and the 0.5 s before the window closes.
  Frame::StepSeconds(2);
  EXPECT_TRUE(window_->HasInteracted());
  EXPECT_EQ(confirmed_, 1);
  EXPECT_FALSE(window_->node()->IsActiveSelf());
  // The answer has been given, so a late cancel must not run the second callback.
  window_->Cancel();
  EXPECT_EQ(cancelled_, 0);
}

TEST_F(SlideToConfirmTest, LettingGoShortOfTheEndSlidesTheKnobBack) {
  struct Case {
    float to;
  };
  // 600 stops short of the end; 200 lies to the left of the start at 312.
  for (Case c : List<Case>{{600}, {200}}) {
    window_->Open([this] { ++confirmed_; }, {});
    Press(312);
    DragTo(c.to);
    // Held for longer than ConfirmDelay, so that time alone is shown not to confirm.
    Frame::StepSeconds(0.5f);
    Lift();
    Frame::StepSeconds(1);
    EXPECT_NEAR(KnobX(), -200, 1) << c.to;
  }
  EXPECT_EQ(confirmed_, 0);
}

TEST_F(SlideToConfirmTest, ACurveThatStaysBelowTheEndNeverConfirms) {
  // At full drag the knob gets to -200 + 392 = 192, 8 short of the end, however far the finger
  // goes.
  window_->resistanceCurve = AnimationCurve::Linear({{0, 0}, {1, 0.98f}});
  Press(312);
  DragTo(900);
  Frame::StepSeconds(3);
  EXPECT_FALSE(window_->HasInteracted());
  EXPECT_NEAR(KnobX(), -200 + 400 * 0.98f, 1);
}

TEST_F(SlideToConfirmTest, OpeningAgainPutsTheKnobAtTheStart) {
  window_->resistanceCurve = AnimationCurve::Linear({{0, 0}, {1, 0.98f}});
  Press(312);
  DragTo(900);
  Frame::StepSeconds(3);
  // Opened again with no lift in between, while the knob still stands near the end.
  window_->Open({}, {});
  EXPECT_EQ(KnobX(), -200);
}

// The drag's hum once went on after the window closed under a finger that still held the knob.
TEST_F(SlideToConfirmTest, ClosingTheWindowUnderAHeldFingerEndsTheDragsSound) {
  struct Case {
    bool confirm;
  };
  for (Case c : List<Case>{{true}, {false}}) {
    // The round before closed the window and left its node inactive.
    window_->node()->SetActive(true);
    window_->Open({}, {});
    Press(312);
    Frame::Step();
    Ref<AudioParams> hum = window_->LoopingDragSound();
    ASSERT_TRUE(hum && hum->IsPlaying());
    if (c.confirm) {
      DragTo(760);
    } else {
      window_->Cancel();
    }
    Frame::StepSeconds(2);
    EXPECT_FALSE(window_->node()->IsActiveSelf());
    // The sound may be gone altogether by now, so the reference is tested before it is asked.
    EXPECT_FALSE(hum && hum->IsPlaying()) << c.confirm;
  }
}

}  // namespace
