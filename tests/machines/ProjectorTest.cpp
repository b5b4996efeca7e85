/*
 * Checks how a projector's lamp, rolling screen, picture and buttons keep in step, and how a
 * picture slides and shakes into view. The projector tests press through the touch parser's pick
 * and release events, advance the clock and compare one short string that sums up every part. The
 * flicker tests need no projector: they raise the start, finish and move-back events of a slider's
 * mover by hand and look at the node's position, scale and renderer. Times are chosen to fall
 * between the steps of the roll and its delays.
 */
#include <set>

#include "machines/ProjectorAndScreenBehaviour.h"
#include "machines/ProjectorScreenFlicker.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/Support.h"

namespace {

/// A projector whose screen rolls down over five frames, a tenth of a second each.
class Projector : public Yard {
 protected:
  // The lamp's state is set before the node wakes, so with `lampOn` the projector has to come up
  // already lit, as if restored. It can be called again once the earlier projector is destroyed,
  // as it overwrites the fixture's fields.
  void Make(bool lampOn) {
    roll = MakeSquaresAnimation(5, "roll");
    const Ref<Node> node = Asleep("Projector");
    node->AddComponent<SceneLamp>([&](SceneLamp& made) {
      made.Tappable.Enabled = true;
      made.Tappable.State = TappableObject::StateOf(lampOn);
    });
    const Ref<Node> screenNode = Node::Create("Screen", node);
    picture = Node::Create("Picture", screenNode);
    projector = node->AddComponent<ProjectorAndScreenBehaviour>([&](ProjectorAndScreenBehaviour& made) {
      made.projectorTouchParser = node->AddComponent<TouchInputParser>();
      made.screenTouchParser = screenNode->AddComponent<TouchInputParser>();
      made.curtain = AddAnimator(screenNode, roll);
      made.screen = picture;
      made.buttonOn = Node::Create("On", node);
      made.buttonOff = Node::Create("Off", node);
      made.delayBeforeEnableScreen = 0.3f;
      made.delayAfterDisableScreen = 0.3f;
    });
    node->SetActive(true);
    Frame::Step();
  }

  // `inside` tells whether the finger lifts over the projector. No frame runs after the release,
  // so a Shows() right after a press reads only what the release did at once.
  void Press(bool inside) {
    projector->projectorTouchParser->OnPick.Raise(VTouch(), true);
    Frame::Step();
    projector->projectorTouchParser->OnRelease.Raise(VTouch(), inside);
  }

  /// The roll's frame, then "lit" or "dark" for the lamp, the picture, and the button.
  std::string Shows() const {
    // Lamp, picture and button must agree for "lit" or for "dark"; a lamp that is on while its
    // picture still waits gives "between".
    const bool lit = projector->IsTurnedOn() && picture->IsActiveSelf() && projector->buttonOn->IsActiveSelf();
    const bool dark = !projector->IsTurnedOn() && !picture->IsActiveSelf() && projector->buttonOff->IsActiveSelf();
    return fmt::format("{} {}{}", projector->curtain->CurrentIndex(),
                       lit    ? "lit"
                       : dark ? "dark"
                              : "between",
                       projector->projectorTouchParser->TouchBusy ? " busy" : "");
  }

  /// A picture that slides in on `slider` and shakes in from 0.4 to one side over half a second, growing from
  /// `scaleFrom`; it hides `hidden`, where one is given, while it slides.
  static void Flicker(const Ref<Node>& node, const Ref<EffectObject>& slider, float scaleFrom, Ref<Node> hidden = {}) {
    // The node must come in asleep, as it is woken here once the fields are set. ShakeCurveX and
    // ScaleCurve run from 0 to 1 and Duration stretches them to half a second.
    node->AddComponent<ProjectorScreenFlicker>([&](ProjectorScreenFlicker& made) {
      made.MovingEffectObject = slider;
      made.ObjectToHide = hidden;
      made.Duration = 0.5f;
      made.ShakeCurveX = AnimationCurve::Linear({{0, 0.4f}, {1, 0}});
      made.ScaleCurve = AnimationCurve::Linear({{0, scaleFrom}, {1, 1}});
    });
    node->SetActive(true);
    Frame::Step();
  }

  Ref<MeshAnimationAsset> roll;
  Ref<Node> picture;
  Ref<ProjectorAndScreenBehaviour> projector;
};

TEST_F(Projector, ATapRollsTheScreenDownBeforeThePictureAndTheNextTakesItAwayBeforeRollingUp) {
  Make(false);
  EXPECT_EQ(Shows(), "0 dark");
  Press(true);
  // The roll takes its first step at once and one more each tenth of a second, so after 0.25 s it
  // is at 1 + 2 = 3.
  Frame::StepSeconds(0.25f);
  EXPECT_EQ(Shows(), "3 between busy");
  // At 0.75 s both the roll to its last frame, 4, and the 0.3 s delay before the picture are over,
  // even one after the other.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Shows(), "4 lit");
  EXPECT_EQ(projector->screenTouchParser->GetActiveArea(), projector->screenTouchParser->AlternativeArea);

  Press(true);
  EXPECT_EQ(Shows(), "3 dark busy") << "the picture goes at once";
  // Just past the 0.3 s of delayAfterDisableScreen; the roll's own frame is looked at only after
  // another half second.
  Frame::StepSeconds(0.35f);
  EXPECT_FALSE(projector->projectorTouchParser->TouchBusy) << "free as soon as it rolls up";
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Shows(), "0 dark");
}

TEST_F(Projector, APressThatSlidesOffChangesNothingAndALitLampShowsThePictureAtOnce) {
  Make(false);
  Press(false);
  Frame::StepSeconds(1);
  EXPECT_EQ(Shows(), "0 dark");

  // The first projector has to go before Make builds the second, or two would live in the same
  // yard.
  DestroyNow(projector->node());
  Make(true);
  EXPECT_EQ(Shows(), "4 lit");
  // Neither the press that slid off nor the projector that woke lit made a sound, so the lit one
  // did not play its roll to reach frame 4.
  EXPECT_EQ(sounds->Heard(), "");
}

TEST_F(Projector, ThePictureHidesWhileItSlidesOutAndShowsAgainOnlyAsItsShakeBegins) {
  UseDrawings({Svg("slide", Square(""))});
  const Ref<Node> node = Asleep("Slide");
  const Ref<EffectObject> slider = node->AddComponent<EffectObject>();
  ShowDrawing("slide")->node()->SetParent(node);
  // The node is still asleep here, so a search without inactive nodes would not find the drawing's
  // renderer.
  const Ref<Renderer> look = node->GetComponentInChildren<Renderer>(Search::IncludeInactive);
  // The node is its own hidden object, so the test looks at the renderer below it and not at
  // whether the node is active.
  Flicker(node, slider, 1.2f, node);
  slider->Mover.OnMoveBackStart.Raise();
  EXPECT_FALSE(look->IsEnabled());
  slider->Mover.OnMoveStart.Raise();
  Frame::StepSeconds(0.2f);
  EXPECT_FALSE(look->IsEnabled()) << "still sliding in";
  // The side is left to chance, hence the absolute value. The full 0.4 after 0.2 s shows that the
  // shake's clock waits for the slide to finish; had it run, the offset would be 0.4 * (1 - 0.2 /
  // 0.5) = 0.24.
  EXPECT_NEAR(std::abs(node->LocalPosition().x), 0.4f, 1e-4f);
  slider->Mover.OnMoveFinished.Raise();
  Frame::Step();
  EXPECT_TRUE(look->IsEnabled());
  Frame::StepSeconds(0.6f);
  EXPECT_NEAR(node->LocalPosition().x, 0, 1e-4f);
  EXPECT_NEAR(node->LocalScale().x, 1, 1e-4f);
}

// Which side the picture shakes in from is for show: both come up, and the game's next draw is the one that it would
// have been without them.
TEST_F(Projector, ThePictureShakesInFromEitherSideOnAChanceOfItsOwn) {
  const Ref<Node> node = Asleep("Slide");
  const Ref<EffectObject> slider = node->AddComponent<EffectObject>();
  Flicker(node, slider, 1);
  // Taken before the shakes, so that the draw compared after the loop shows whether any of them
  // used the game's own chance.
  const GamesChance gameChance(7);
  std::set<bool> fromTheRight;
  // With even odds, twelve starts all from one side happen about once in 2048 runs.
  for (int i = 0; i < 12; ++i) {
    slider->Mover.OnMoveStart.Raise();
    fromTheRight.insert(node->LocalPosition().x > 0);
  }
  EXPECT_EQ(Random::Value(), gameChance.Next());
  EXPECT_EQ(fromTheRight.size(), 2u) << "always from one side";
}

}  // namespace
