/*
 * Follows a reset from the button through the popup and the grown-ups' gate to the wiped
 * preference and the spinning globe, then checks the parents' overlay and the globe's star bursts
 * on their own. For the reset, a StartScreenUIManager joins the popup, the globe view and the
 * overlay's controller, and results are read from Preferences, the event log and the nodes. The
 * overlay tests steer a lone controller through a shared StartScreenState. The burst tests put a
 * recorder in the audio manager's place and judge the bursts by the times of their sounds.
 */
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "frame/PlaysetPlugin.h"
#include "placement/DragRotator.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "placement/ViewportAnchor.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"
#include "startscreen/ReachKitVisibilityController.h"
#include "startscreen/ResetPopupView.h"
#include "startscreen/SeasonalStartScreenRotatorParticleSpawner.h"
#include "startscreen/StartScreenButton.h"
#include "startscreen/StartScreenGlobeView.h"
#include "startscreen/StartScreenState.h"
#include "startscreen/StartScreenUIManager.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

/// The start screen's popup, globe and parents' overlay, wired as the screen opens.
class ResetPopupTest : public StartScreenWorld {
 protected:
  // The preference is written before anything is built, because it decides whether the reset
  // button survives the opening. With false it is left unset, and the button is gone once the two
  // frames at the end have run.
  void Open(bool somethingToReset) {
    if (somethingToReset) Preferences::SetInt(PlaysetPlugin::kShowResetButtonKey, 1);
    Ref<Node> buttonNode = MakeButtonNode("ResetButton");
    buttonNode->AddComponent<ViewportAnchor>();
    resetButton_ = buttonNode->AddComponent<StartScreenButton>();

    Ref<Node> view = Node::Create("ResetPopup");
    view->AddComponent<UiRect>();
    Ref<UiImage> overlay = Node::Create("Overlay", view)->AddComponent<UiImage>();
    overlay->color = Color(0, 0, 0, 0.5f);
    Ref<UiRect> panel = Node::Create("Panel", view)->AddComponent<UiRect>();
    // The popup's resting height, which a later test reads back as 20 to show that the question
    // has not moved away.
    panel->node()->SetLocalPosition({0, 20, 0});
    view_ = view->AddComponent<ResetPopupView>([&](ResetPopupView& made) {
      made.resetButton = resetButton_;
      made.overlay = overlay;
      made.popup = panel;
      made.titleText = Node::Create("Title", panel->node())->AddComponent<UiText>();
    });
    // Starts hidden, so that finding it active after a press proves the press opened it.
    view->SetActive(false);

    Ref<Node> globe = MakeButtonNode("Globe");
    rotator_ = globe->AddComponent<DragRotator>(
        [&](DragRotator& made) { made.input = globe->GetComponent<TouchInputParser>(); });
    // Kept from playing by itself, so that the sparkles wait for a reset.
    sparkles_ = Node::Create("Sparkles", globe)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
      made.PlayOnActivate = false;
    });
    Ref<StartScreenGlobeView> globeView = globe->AddComponent<StartScreenGlobeView>([&](StartScreenGlobeView& made) {
      made.dragRotator = rotator_;
      made.resetSparkles = sparkles_;
    });
    Ref<ReachKitVisibilityController> reachKit = Make<ReachKitVisibilityController>("ReachKit");
    Node::Create("UI")->AddComponent<StartScreenUIManager>([&](StartScreenUIManager& made) {
      made.resetPopupView = view_;
      made.globeView = globeView;
      made.reachKitViewController = reachKit;
    });
    Frame::Step(2);
  }

  // A pick and a release inside the button with no frame between them. The handlers are called
  // directly, so this works wherever the button stands on the screen.
  void PressReset() {
    resetButton_->OnPick({}, true);
    resetButton_->OnRelease({}, true);
  }

  // Turns false when the button is destroyed, as after Open(false).
  Ref<StartScreenButton> resetButton_;
  Ref<ResetPopupView> view_;
  Ref<DragRotator> rotator_;
  Ref<ParticleSystem> sparkles_;
};

TEST_F(ResetPopupTest, AFreshStartHasNoResetButtonAtAll) {
  Open(false);
  // The dead reference shows that the button was destroyed and not merely moved out of sight.
  EXPECT_FALSE(resetButton_);
  EXPECT_FALSE(Scenes::FindNode("ResetButton"));
}

TEST_F(ResetPopupTest, OnlyAGrownUpsYearAtTheGateWipesTheVudizBeforeThePopupHides) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Open(true);
  // Night is set first, so that finding day afterwards proves the reset brought it back.
  Sun::SetIsDay(false);
  PressReset();
  EXPECT_TRUE(view_->node()->IsActiveSelf());
  EXPECT_TRUE(TouchParserManager::Instance()->BlockAllInputs);
  // Gives the popup time to finish opening before the question is answered.
  Frame::StepSeconds(0.5f);

  view_->OnConfirm();
  EXPECT_EQ(gate->CurrentState(), ParentalLockPanel::State::Showing);
  EXPECT_EQ(Preferences::GetInt(PlaysetPlugin::kShowResetButtonKey, 0), 1) << "nothing is wiped before the gate";
  EnterYear(gate, Time::Local().year - 40);
  // The wipe is held back until the gate has slid away, so the preference is read after this wait.
  WaitForGate();
  EXPECT_EQ(Preferences::GetInt(PlaysetPlugin::kShowResetButtonKey, 0), 0);
  EXPECT_TRUE(Sun::IsDay());
  EXPECT_EQ(gate->CurrentState(), ParentalLockPanel::State::Hidden);
  EXPECT_THAT(Events(), testing::HasSubstr("[Vimo Wexo] Reset"));

  // The popup closes after the wipe, and the block on touches goes with it.
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(view_->node()->IsActiveSelf());
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
  // After a reset the button is moved away but lives on, unlike on a fresh start, where it is
  // destroyed.
  EXPECT_EQ(resetButton_->node()->LocalPosition().y, ResetPopupView::kResetButtonAwayY);
  EXPECT_TRUE(resetButton_);
}

TEST_F(ResetPopupTest, AGateThatIsCancelledOrFailedLeavesTheQuestionOpenAndWipesNothing) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Open(true);
  PressReset();
  Frame::StepSeconds(0.5f);
  view_->OnConfirm();
  EnterYear(gate, Time::Local().year - 4);  // A child's year.
  WaitForGate();
  EXPECT_EQ(gate->CurrentState(), ParentalLockPanel::State::Showing) << "it shakes, and asks again";
  gate->OnButtonPressed(static_cast<int>(ParentalLockPanel::ButtonId::Cancel));
  // The second wait is for the slide out after the cancel; the first one was for the shake.
  WaitForGate();
  EXPECT_EQ(gate->CurrentState(), ParentalLockPanel::State::Hidden);
  EXPECT_EQ(Preferences::GetInt(PlaysetPlugin::kShowResetButtonKey, 0), 1);
  // Looks for the bare word, so a reset logged under any heading would fail here. A log that was
  // never written reads as empty and passes.
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("Reset")));
  EXPECT_TRUE(view_->node()->IsActiveSelf());
  EXPECT_EQ(view_->popup->node()->LocalPosition().y, 20) << "the question stays up";
  // The gate has gone, but the popup is still open and keeps touches blocked until it is cancelled
  // itself.
  EXPECT_TRUE(TouchParserManager::Instance()->BlockAllInputs);
  EXPECT_FALSE(Scenes::FindNode("SettingsTile")) << "the parents' section stays away under the question";

  view_->OnCancel();
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(view_->node()->IsActiveSelf());
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
}

// No gate is made here, since saying no to the question needs no grown-up.
TEST_F(ResetPopupTest, CancellingWipesNothing) {
  Open(true);
  PressReset();
  Frame::StepSeconds(0.5f);
  view_->OnCancel();
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Preferences::GetInt(PlaysetPlugin::kShowResetButtonKey, 0), 1);
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("Reset")));
  EXPECT_FALSE(view_->node()->IsActiveSelf());
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
}

TEST_F(ResetPopupTest, EveryResetSpinsTheGlobeAgain) {
  Ref<ParentalLockPanel> gate = MakeGate();
  Open(true);
  // The second round is the one that matters: by then the first reset has cleared the preference
  // and moved the button away, and the globe must spin all the same.
  for (int reset = 0; reset < 2; ++reset) {
    PressReset();
    view_->OnConfirm();
    // Long enough for the spin of the round before to die down. The speed has to be under a
    // quarter of the reset speed here and over half of it after the gate, so the rise can come
    // only from this reset.
    Frame::StepSeconds(5);
    EXPECT_LT(rotator_->GetCurrentSpeed(), StartScreenGlobeView::kResetSpinSpeed / 4) << "at rest, before " << reset;
    EnterYear(gate, Time::Local().year - 40);
    // The extra 0.05 s takes the test just past the slide, when the reset has begun and the spin
    // has hardly slowed.
    Frame::StepSeconds(ParentalLockPanel::TRANSITION_DURATION + 0.05f);  // The gate slides away, and then the reset.
    EXPECT_GT(rotator_->GetCurrentSpeed(), StartScreenGlobeView::kResetSpinSpeed / 2) << reset;
    WaitForGate();
  }
}

}  // namespace

namespace {

using ReachKitVisibilityTest = StartScreenWorld;

TEST_F(ReachKitVisibilityTest, APopupThatOpensBeforeTheOverlayShowsKeepsItAway) {
  auto state = MakeShared<StartScreenState>();
  Ref<ReachKitVisibilityController> controller = Make<ReachKitVisibilityController>("ReachKit");
  controller->Initialize(state);
  // The overlay comes in some time after Initialize, and at 0.4 s it is not there yet.
  Frame::StepSeconds(0.4f);
  state->SetPopupState(StartScreenPopup::ResetConfirmation);
  // Now 1.4 s have passed, beyond the second after which the next test finds the overlay in place,
  // so it is the popup that keeps it away.
  Frame::StepSeconds(1);
  EXPECT_FALSE(Scenes::FindNode("SettingsTile"));
  state->SetPopupState(StartScreenPopup::None);
  // The delay is already used up, so one frame after the popup closes is enough.
  Frame::Step();
  EXPECT_TRUE(Scenes::FindNode("SettingsTile"));
}

TEST_F(ReachKitVisibilityTest, AfterTheWindowChangesSizeTheOverlayStillGoesWithAPopupAndComesBackOnScreen) {
  auto state = MakeShared<StartScreenState>();
  Ref<ReachKitVisibilityController> controller = Make<ReachKitVisibilityController>("ReachKit");
  controller->Initialize(state);
  Frame::StepSeconds(1);
  ASSERT_TRUE(Scenes::FindNode("SettingsTile"));
  // A 4:3 screen, a very wide one and an upright one, so the tile has to find its place by width
  // as well as by height.
  for (const auto [width, height] : {std::pair{1024, 768}, {2560, 1080}, {720, 1280}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    SetScreen(width, height);
    Frame::Step();
    state->SetPopupState(StartScreenPopup::ResetConfirmation);
    Frame::StepSeconds(1);
    EXPECT_FALSE(Scenes::FindNode("SettingsTile"));
    state->SetPopupState(StartScreenPopup::None);
    Frame::StepSeconds(1);
    // Looked up anew in every round, because the tile can't be found while the popup is open.
    const Ref<Node> tile = Scenes::FindNode("SettingsTile");
    ASSERT_TRUE(tile);
    for (const Vec3& corner : tile->GetComponent<UiRect>()->WorldCorners()) {
      EXPECT_GE(corner.x, 0);
      EXPECT_LE(corner.x, width);
      EXPECT_GE(corner.y, 0);
      EXPECT_LE(corner.y, height);
    }
  }
}

}  // namespace

namespace {

/// Notes when each sound is asked for.
class SoundTimes : public AudioManager {
 public:
  // Plays nothing and ignores the duplicates flag, so each request leaves one entry, also when the
  // same sound is asked for again.
  void PlayAndForget(Ref<AudioParams> /*request*/, bool /*allowDuplicates*/) override { times.Add(Time::Now()); }
  List<float> times;
};
DESCRIBE(SoundTimes, AudioManager);

class GlobeBurstTest : public StartScreenWorld {
 protected:
  /// Spins a globe with two rims of stars at `speed` for ten seconds, and gives the times of the burst sounds.
  List<float> Spin(float speed) {
    // Made before the globe, so that the recorder is in place when the first burst asks for its
    // sound.
    Ref<SoundTimes> sounds = Make<SoundTimes>("Sounds");
    Ref<Node> globe = MakeButtonNode("Globe");
    Ref<DragRotator> rotator = globe->AddComponent<DragRotator>([&](DragRotator& made) {
      made.input = globe->GetComponent<TouchInputParser>();
      // No finger touches this globe. It turns by itself at this speed, and 0 leaves it at rest.
      made.maxRestingSpeed = speed;
    });
    List<Ref<ParticleSystem>> rims;
    for (const char* name : {"Left", "Right"}) {
      rims.Add(Node::Create(name, globe)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
        made.PlayOnActivate = false;
      }));
    }
    Waveform chime;
    chime.Samples.assign(4410, 1000);
    globe->AddComponent<SeasonalStartScreenRotatorParticleSpawner>(
        [&](SeasonalStartScreenRotatorParticleSpawner& made) {
          made.particles = rims;
          made.rotator = rotator;
          made.audioParams.Clip = Assets::Create<SoundClip>(chime);
        });
    Frame::StepSeconds(10);
    return sounds->times;
  }
};

TEST_F(GlobeBurstTest, AGlobeAtRestThrowsNoStars) { EXPECT_TRUE(Spin(0).Empty()); }

TEST_F(GlobeBurstTest, AFastGlobeBurstsAtTheMostRateAndItsSoundsKeepApart) {
  const List<float> times = Spin(2000);
  // Two rims at 4.5 bursts a second each would give about 90 in ten seconds; the sounds keep 0.12 s apart.
  EXPECT_GT(times.Count(), 40);
  // 10 / 0.12 is 83.3, and one more for the sound at the start makes 84 the highest count allowed.
  // The 90 or so bursts would break this if each had its own sound.
  EXPECT_LE(times.Count(), 10 / 0.12f + 1);
  // The small allowance is for rounding in float times, so a gap of 0.11995 s still counts as
  // 0.12.
  for (int i = 1; i < times.Count(); ++i) EXPECT_GT(times[i] - times[i - 1], 0.12f - 1e-4f);
}

}  // namespace
