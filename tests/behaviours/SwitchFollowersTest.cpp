/*
 * Checks behaviours that follow a prop's on/off or step switch, along with two animations that run
 * by themselves. Most tests put the behaviour on or near a prop, work its switch and read the
 * result, sometimes with no frame between, where the reaction has to happen inside the switch
 * event. Others count frames or seconds, because starting, looping or ending depends on the clock.
 */
#include "behaviours/AnimateScale.h"
#include "behaviours/AutoKillAnimation.h"
#include "behaviours/DoStuffOnStepTappable.h"
#include "behaviours/ForceTappableStateOnStart.h"
#include "behaviours/RotateWhileTappableState.h"
#include "behaviours/ShakeBehaviour.h"
#include "behaviours/SkipToggleAnimationFramesOnTurnOff.h"
#include "behaviours/SoundLooper.h"
#include "behaviours/SpriteAnimation.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Waveform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/scenery/SceneObject.h"
#include "presentation/sound/AudioManager.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/food/Kitchen.h"

namespace {

// Gives a prop whose on/off switch is enabled, on a node of its own.
Ref<EffectObject> MakeSwitch(const std::string& name) {
  return Node::Create(name)->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
}

TEST(SkipToggleAnimationFramesOnTurnOff, LeavesOutTheLastFramesOnlyWhenTurningOffAndKeepsTheSharedAsset) {
  FreshScene scene;
  const auto shared = MakeSquaresAnimation(5, "lever");
  const auto node = Node::Create("Lever");
  const auto lever = node->AddComponent<SceneObject>([&](SceneObject& made) {
    made.Tappable.Enabled = true;
    made.Tappable.ToggleAnimation = shared;
  });
  node->AddComponent<SkipToggleAnimationFramesOnTurnOff>(
      [](SkipToggleAnimationFramesOnTurnOff& made) { made.numberOfFramesToSkip = 2; });
  Frame::Step();
  // By the first frame the lever holds a copy of the toggle animation. Frames are taken out of the
  // copy, so other props that use the shared asset keep all five.
  const Ref<MeshAnimationAsset> copy = lever->Tappable.ToggleAnimation;
  EXPECT_NE(copy, shared);
  lever->Tappable.TurnOn();
  EXPECT_EQ(copy->frameReferences.Count(), 5);
  lever->Tappable.TurnOff();
  // Five frames less the two to skip leave three; turning on brings all five back.
  EXPECT_EQ(copy->frameReferences.Count(), 3);
  EXPECT_EQ(shared->frameReferences.Count(), 5);
  // The node goes inactive while its animation is cut to three frames. The count is then read
  // through the lever and not through copy, so it holds for whichever asset is in use afterwards.
  node->SetActive(false);
  node->SetActive(true);
  lever->Tappable.TurnOn();
  EXPECT_EQ(lever->Tappable.ToggleAnimation->frameReferences.Count(), 5) << "Put away while off and back";
}

TEST(ForceTappableStateOnStart, SetsItsSwitchSilentlyAFrameAfterActivationUnlessToldToKeepIt) {
  FreshScene scene;
  for (bool onlyCurrent : {false, true}) {
    const auto lamp = MakeSwitch("Lamp");
    std::string seen;
    // Adds one letter a call, so the string tells both how often the event came and of what kind:
    // "s" for a silent, local switch, "!" for any other.
    lamp->Tappable.OnTurnedOn.Add([&](bool silently, bool remotely) { seen += silently && !remotely ? "s" : "!"; });
    lamp->node()->AddComponent<ForceTappableStateOnStart>(
        [&](ForceTappableStateOnStart& made) { made.onlySetToCurrentState = onlyCurrent; });
    // Still empty straight after the component is added: the switch is set in the following frame.
    EXPECT_EQ(seen, "");
    Frame::Step();
    EXPECT_EQ(lamp->Tappable.IsOn(), !onlyCurrent) << onlyCurrent;
    // When told to keep the current state, the lamp stays off and no event is raised at all.
    EXPECT_EQ(seen, onlyCurrent ? "" : "s") << onlyCurrent;
  }
}

TEST(AnimateScale, PulsesFromTheStartWhenAskedUntilItsSwitchFirstTurnsOff) {
  FreshScene scene;
  const auto heart = MakeSwitch("Heart");
  const auto pulse = heart->node()->AddComponent<AnimateScale>([&](AnimateScale& made) {
    made.owner = heart->node();
    made.startActive = true;
    made.xAmount = made.yAmount = 1;
    made.xCurve = made.yCurve = AnimationCurve::Constant(1);
  });
  Frame::StepSeconds(0.5f);
  // The amount is 1 and the curve constant at 1, so half way through the growth gives 1 + 1 × 0.5
  // = 1.5. The switch has not been on yet; startActive alone started the pulse.
  EXPECT_NEAR(pulse->transform()->LocalScale().y, 1.5f, 0.05f) << "Half way to twice its size";
  // A switch that is off has no turn-off to report, so it is turned on first. The scale is then
  // checked with no step between, so it has to be reset within the event.
  heart->Tappable.TurnOn();
  heart->Tappable.TurnOff();
  EXPECT_EQ(pulse->transform()->LocalScale(), Vec3(1, 1, 1));
  // Another half second shows that the pulse has ended and was not merely put back to its start.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(pulse->transform()->LocalScale(), Vec3(1, 1, 1));
}

TEST(RotateWhileTappableState, TurnsOnlyWhileItsSwitchIsInItsState) {
  FreshScene scene;
  const auto fan = MakeSwitch("Fan");
  const auto blades =
      Node::Create("Blades", fan->node())->AddComponent<RotateWhileTappableState>([&](RotateWhileTappableState& made) {
        made.toggleObject = fan;
      });
  Frame::StepSeconds(1);
  EXPECT_EQ(blades->transform()->LocalEulerAngles().z, 0);
  fan->Tappable.TurnOn();
  Frame::StepSeconds(1);
  // Neither a speed nor a state is set, so the defaults apply: 10 degrees a second while the
  // switch is on. The tolerance is a little over one frame of turning.
  EXPECT_NEAR(blades->transform()->LocalEulerAngles().z, 10, 0.2f);
}

TEST(DoStuffOnStepTappable, RunsItsActionsOnTheListedStepsAndStopsThemOnEveryOther) {
  FreshScene scene;
  const auto dial = Kitchen::Thing("Dial", {}, [](Item&, Ref<Node>) {});
  const auto shaker = Node::Create("Shaker")->AddComponent<ShakeBehaviour>();
  Node::Create("Wiring")->AddComponent<DoStuffOnStepTappable>([&](DoStuffOnStepTappable& made) {
    made.stepTappableObject = dial;
    made.triggerIndices = {2};
    // The second object has nothing on it that could run, so it has to be passed over without
    // disturbing the first.
    made.actionObjects = {shaker->node(), Node::Create("Nothing")};
  });
  Frame::Step();
  EXPECT_FALSE(shaker->IsShaking());
  // Step 2 comes twice, to show that the shaking can start again after an unlisted step has
  // stopped it.
  for (const auto& [step, shaking] : {std::pair{2, true}, {3, false}, {2, true}, {0, false}}) {
    dial->StepTappable.CurrentFrame = step;
    dial->StepTappable.OnTapped.Raise();
    EXPECT_EQ(shaker->IsShaking(), shaking) << step;
  }
}

// A button on a wall is as good a step switch as a thing to carry.
TEST(DoStuffOnStepTappable, FollowsTheStepSwitchOfAPropToo) {
  FreshScene scene;
  const auto button =
      Node::Create("Button")->AddComponent<EffectObject>([](EffectObject& made) { made.StepTappable.Enabled = true; });
  const auto shaker = Node::Create("Shaker")->AddComponent<ShakeBehaviour>();
  Node::Create("Wiring")->AddComponent<DoStuffOnStepTappable>([&](DoStuffOnStepTappable& made) {
    made.stepTappableObject = button;
    made.triggerIndices = {2};
    made.actionObjects = {shaker->node()};
  });
  Frame::Step();
  button->StepTappable.CurrentFrame = 2;
  button->StepTappable.OnTapped.Raise();
  EXPECT_TRUE(shaker->IsShaking());
  button->StepTappable.CurrentFrame = 0;
  button->StepTappable.OnTapped.Raise();
  EXPECT_FALSE(shaker->IsShaking());
}

TEST(SoundLooper, StartsNoRunInItsFirstFramesAndOneRunForEachSwitchOn) {
  FreshScene scene;
  const auto fan = MakeSwitch("Fan");
  const auto looper = fan->node()->AddComponent<SoundLooper>([&](SoundLooper& made) { made.Sound.Enabled = true; });
  // Switched on before the first frame, when the looper does not yet answer to its switch.
  fan->Tappable.TurnOn();
  Frame::Step(3);
  EXPECT_FALSE(looper->IsLooping()) << "Switches settling after activation start nothing";
  // The switch is still on from the ignored turn-on, so it has to go off before it can count as
  // switched on again.
  fan->Tappable.TurnOff();
  fan->Tappable.TurnOn();
  EXPECT_TRUE(looper->IsLooping());
  // No clip is set, so a play takes no time and five frames are enough to use up the three.
  Frame::Step(5);
  EXPECT_FALSE(looper->IsLooping()) << "Three plays of a clip of no length";
  fan->Tappable.TurnOn();
  EXPECT_FALSE(looper->IsLooping()) << "A second switch-on without a switch-off plays no second run";
  fan->Tappable.TurnOff();
  fan->Tappable.TurnOn();
  EXPECT_TRUE(looper->IsLooping());
}

// Its sound is a part that no container makes: the looper makes it with the prop, or it plays nothing.
TEST(SoundLooper, PlaysItsOwnClipAtThePropForEachRunAndThenFallsSilent) {
  FreshScene scene;
  Make<AudioManager>("Audio");
  const auto box = MakeSwitch("MusicBox");
  const auto tune = Assets::Create<SoundClip>(Waveform{8000, 1, std::vector<int16_t>(800)});  // A tenth of a second.
  const auto looper = box->node()->AddComponent<SoundLooper>([&](SoundLooper& made) {
    made.Sound.Enabled = true;
    made.Sound.AudioClip = tune;
    made.SoundLoops = 2;
  });
  // Lets the first frames go by, in which a switch-on would start nothing.
  Frame::Step(4);
  box->Tappable.TurnOn();
  // An assertion that ends the test, since the lines below reach through AudioParams.
  ASSERT_TRUE(looper->Sound.AudioParams);
  EXPECT_EQ(looper->Sound.AudioParams->Clip(), tune);
  EXPECT_EQ(looper->Sound.AudioParams->Emitter, box->node());
  EXPECT_TRUE(looper->Sound.AudioParams->IsPlaying());
  // The first play ends at 0.1 s and the second at 0.2 s, so 0.15 s falls within the second and
  // 0.3 s after both.
  Frame::StepSeconds(0.15f);
  EXPECT_TRUE(looper->Sound.IsPlaying) << "The second of the two plays";
  Frame::StepSeconds(0.15f);
  EXPECT_FALSE(looper->Sound.IsPlaying);
  EXPECT_FALSE(looper->Sound.AudioParams->IsPlaying()) << "The loop stops after its runs, though the prop is on";
}

TEST(SpriteAnimation, StepsInItsFirstFrameShowingTheSecondPictureAndThenOnceAFrameTime) {
  FreshScene scene;
  const auto book = Node::Create("Book")->AddComponent<SpriteAnimation>([](SpriteAnimation& made) {
    made.frames = {Assets::Create<Sprite>(), Assets::Create<Sprite>(), Assets::Create<Sprite>()};
    made.frameDuration = 0.25f;
    made.spriteRenderer = made.node()->AddComponent<SpriteRenderer>();
  });
  Frame::Step();
  EXPECT_EQ(book->spriteRenderer->Sprite, book->frames[1]);
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // The picture is kept from before the step so that a change can be counted. The three sprites
    // are separate assets, so going from the last to the first counts as well.
    const Ref<Sprite> shown = book->spriteRenderer->Sprite;
    Frame::Step();
    steps += book->spriteRenderer->Sprite != shown;
  }
  EXPECT_GE(steps, 4);
  EXPECT_LE(steps, 5) << "Four a second, after at most one to catch up with the first deadline";
}

TEST(AutoKillAnimation, DestroysItsNodeOnceItsAnimationHasPlayed) {
  FreshScene scene;
  const auto puff = Node::Create("Puff");
  // The animator sits on a child while AutoKillAnimation sits on the parent, so the parent goes
  // when the child's animation ends.
  const auto animator = AddAnimator(Node::Create("Look", puff), MakeSquaresAnimation(3, "puff"));
  animator->Play();
  puff->AddComponent<AutoKillAnimation>();
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(puff);
  Frame::StepSeconds(0.3f);
  // A reference to a destroyed node tests as false. The three frames are still playing at 0.2 s
  // and are over by 0.5 s.
  EXPECT_FALSE(puff);
}

}  // namespace
