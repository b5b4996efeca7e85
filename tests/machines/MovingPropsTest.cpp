/*
 * Sets moving props going, by a tap, a button or just by waking them, and follows them over
 * stepped time. OnItem puts a behaviour on a tappable item and Tap taps that item, so the cradle
 * and the walkie-talkies are driven through the same path as a player's tap. The goal and the
 * cloud village are built by hand, with straight curves that make their places easy to work out.
 * Sounds are judged by the requests that the fixture records.
 */
#include "machines/CloudVillageBuildingAnimation.h"
#include "machines/HockeyGoalController.h"
#include "machines/NewtonsCradle.h"
#include "machines/WalkieTalkie.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

class MovingProps : public Yard {
 public:
  /// An item that answers taps, with `Behaviour` on it.
  template <class Behaviour, class Configure = void (*)(Behaviour&)>
  static Ref<Behaviour> OnItem(const std::string& name, Configure configure = [](Behaviour&) {}) {
    const Ref<Node> node = Asleep(name);
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.5f, 0}, {1, 1}), [](Item& made) {
      made.StatelessTappable.Enabled = true;
      // No lock after a tap, so that a test can tap again at once, as the one that stops a
      // swinging cradle does.
      made.StatelessTappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::None;
    });
    // Added after the item and before the node wakes, so the behaviour starts with its item and
    // its fields in place.
    const Ref<Behaviour> behaviour = node->AddComponent<Behaviour>(configure);
    node->SetActive(true);
    Frame::Step();
    return behaviour;
  }

  static void Tap(Ref<Component> prop) { prop->GetComponent<Item>()->StatelessTappable.OnTap(); }
};

Ref<NewtonsCradle> Cradle(Ref<SoundClip> click) {
  return MovingProps::OnItem<NewtonsCradle>("Cradle", [&](NewtonsCradle& made) {
    made.leftBall = Node::Create("Left", made.node());
    made.rightBall = Node::Create("Right", made.node());
    made.sound.Enabled = true;
    made.sound.AudioClips = {click};
    // The ranges need some width: if both ends were equal, a weaker swing could not be heard as a
    // quieter click.
    made.soundVolumeRange = {0.2f, 1};
    made.soundPitchRange = {0.8f, 1.2f};
  });
}

TEST_F(MovingProps, ACradleClicksThirtyTimesEachLowerAndQuieterUntilItsSwingIsTenDegrees) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  // Above the top of the volume range, 1, so the first click passes the comparison.
  float lastVolume = 2;
  int clicks = 0;
  // At most 3600 frames, a minute, so a cradle that never came to rest fails the test instead of
  // hanging it.
  for (int frame = 0; frame < 60 * 60 && cradle->SwingState() != DirectionX::None; ++frame) {
    Frame::Step();
    // A frame without a new sound is passed over. Two sounds in one frame would leave the count
    // one behind, and the next frame would compare the last sound with itself and fail.
    if (sounds->requests.Count() == clicks) continue;
    ++clicks;
    const float volume = sounds->requests.Last()->Volume;
    EXPECT_LT(volume, lastVolume) << "click " << clicks;
    lastVolume = volume;
  }
  EXPECT_EQ(clicks, 30);
  // Tells a swing that ended by itself from a loop that ran out of frames.
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
}

TEST_F(MovingProps, ACradleClicksFromWhereItStands) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  for (int frame = 0; frame < 60 * 5 && sounds->requests.Empty(); ++frame) Frame::Step();
  // Stops here if nothing was heard, since the next line needs a last request.
  ASSERT_FALSE(sounds->requests.Empty());
  EXPECT_EQ(sounds->requests.Last()->Emitter, cradle->node());
}

TEST_F(MovingProps, ATapWhileItSwingsStopsItBeforeTheNextSwing) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  Frame::StepSeconds(0.3f);
  Tap(cradle);
  Frame::StepSeconds(1.5f);
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
  // The swing under way at the second tap may still end in its click, but no other may follow.
  EXPECT_LE(sounds->requests.Count(), 1);
}

TEST_F(MovingProps, ACradlePutAwayMidSwingHangsStillAndSwingsAgainWhenBack) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  Frame::StepSeconds(0.2f);
  ASSERT_NE(cradle->SwingState(), DirectionX::None);
  cradle->node()->SetActive(false);
  // No frame has been stepped since the node was put away, so the reset has to happen as it is
  // deactivated.
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
  EXPECT_EQ(cradle->leftBall->LocalEulerAngles().z, 0);

  cradle->node()->SetActive(true);
  // This tap must start the cradle; had the old swing state stayed, it would count as the tap that
  // stops it.
  Tap(cradle);
  Frame::StepSeconds(0.2f);
  EXPECT_NE(cradle->SwingState(), DirectionX::None) << "It swings again";
  EXPECT_NE(cradle->leftBall->LocalEulerAngles().z, 0);
}

TEST_F(MovingProps, TappingOneWalkieTalkieMakesTheOtherAnswerFromSixTenthsOfASecondOn) {
  const auto voice = [](const char* name) {
    Waveform wave;
    wave.Samples.resize(wave.Rate);  // A second, which each walkie-talkie stays busy for.
    const Ref<SoundClip> clip = Assets::Create<SoundClip>(std::move(wave));
    clip->Name = name;
    return clip;
  };
  const Ref<SoundClip> upstairs = voice("upstairs"), downstairs = voice("downstairs");
  const auto walkie = [](const char* name, Ref<SoundClip> voice) {
    const Ref<WalkieTalkie> made = OnItem<WalkieTalkie>(name);
    StatelessTappableObject& tappable = made->GetComponent<Item>()->StatelessTappable;
    // Replaces the None that OnItem sets: here the lock has to last as long as the voice.
    tappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::SoundLenght;
    tappable.TapSounds.Make().Enabled = true;
    tappable.TapSounds.Make().AudioClips = {voice};
    return made;
  };
  const Ref<WalkieTalkie> up = walkie("Up", upstairs);
  // Nothing here links the two: the one that is tapped has to find the other by itself.
  walkie("Down", downstairs);
  Tap(up);
  EXPECT_EQ(sounds->Heard(), "upstairs");
  // Looks at 0.5 and then at 0.7 seconds, on either side of the 0.6 at which the answer is due.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(sounds->Heard(), "upstairs");
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(sounds->Heard(), "upstairs downstairs");
  // Long enough for a wrong answer to the answer, which would come some 0.6 seconds after it.
  Frame::StepSeconds(2);
  EXPECT_EQ(sounds->Heard(), "upstairs downstairs") << "The answer is not answered";
  EXPECT_FALSE(up->IsTapped());
}

TEST_F(MovingProps, AHockeyGoalRisingPushesWhatStandsOnItsSpotAwayFromItButNotWhatIsAttached) {
  const Ref<Node> buttonNode = Asleep("Button");
  buttonNode->AddComponent<TouchInputParser>();
  const Ref<EffectObject> button = buttonNode->AddComponent<EffectObject>([](EffectObject& made) {
    made.MySaveState.ignoreSerialize = true;
    made.Tappable.Enabled = true;
  });
  buttonNode->SetActive(true);
  const Ref<Node> node = Asleep("Goal");
  node->SetPosition({10, 0, 0});
  AreaOn(node, {-2, -1}, {4, 2});
  const Ref<HockeyGoalController> goal = node->AddComponent<HockeyGoalController>([&](HockeyGoalController& made) {
    made.button = button;
    made.goalPosition = HockeyGoalController::leftOrRightEnum::Right;
    made.hatch = Node::Create("Hatch", node);
    // The curve ends at 1, so the hatch ends at its open position, y -1; one that came back to 0
    // would leave it closed.
    made.hatchCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
    made.objectsCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
    made.openPosition = {0, -1};
  });
  node->SetActive(true);
  Frame::Step();
  const auto standing = [&](const char* name, Ref<Node> parent) {
    const Ref<Node> made = Asleep(name, parent);
    made->SetPosition({10, 0, 0});
    made->AddComponent<TouchInputParser>();
    const Ref<Item> item = ItemOn(made, AreaOn(made, {-0.5f, 0}, {1, 1}));
    made->SetActive(true);
    // The goal is told directly that the item stands on its spot, so the test does not depend on a
    // physics contact.
    goal->Report(item, true);
    return item;
  };
  const Ref<Item> puck = standing("Puck", {});
  // Stands at x 10 like the puck; having a parent is what makes it count as attached.
  const Ref<Item> held = standing("Held", Node::Create("Hand"));

  button->Tappable.TurnOff();
  Frame::StepSeconds(0.5f);
  EXPECT_TRUE(puck->TouchParser->TouchBusy) << "Untouchable while it is pushed";
  EXPECT_TRUE(goal->IsMoving());
  // 1.1 seconds in all, just past the end of the push, so the places are final and the puck can be
  // touched again.
  Frame::StepSeconds(0.6f);
  EXPECT_NEAR(puck->transform()->Position().x, 8, 1e-3f) << "Two units to the left of a right goal";
  EXPECT_NEAR(held->transform()->Position().x, 10, 1e-3f);
  EXPECT_FALSE(puck->TouchParser->TouchBusy);
  EXPECT_NEAR(goal->hatch->LocalPosition().y, -1, 1e-3f);
  EXPECT_FALSE(goal->IsMoving());
}

TEST_F(MovingProps, TheCloudVillagesGondolaPausesAtEachEndAndItsWheelKeepsItsCartsUpright) {
  const Ref<Node> node = Asleep("Cloud village");
  const Ref<Node> wheel = Node::Create("Wheel", node);
  const Ref<Node> cart = Node::Create("Cart", wheel);
  const Ref<Node> gondola = Node::Create("Gondola", node);
  const Ref<Node> left = Node::Create("Left", node), right = Node::Create("Right", node);
  right->SetLocalPosition({4, 2, 0});
  node->AddComponent<CloudVillageBuildingAnimation>([&](CloudVillageBuildingAnimation& made) {
    made.FerrisWheel = wheel;
    made.FerrisWheelCarts = {cart};
    made.FerrisWheelSpeed = 90;
    made.Gondola = gondola;
    made.GondolaAnimation = AnimationCurve::Linear({{0, 0}, {1, 1}});
    made.GondolaSpeed = 1;
    made.GondolaLeft = left;
    made.GondolaRight = right;
  });
  node->SetActive(true);
  // At speed 1 the curve takes a second from left to right; the 0.05 is slack for whole frames.
  Frame::StepSeconds(1.05f);
  EXPECT_EQ(gondola->LocalPosition(), (Vec3{4, 2, 0})) << "At the right end";
  Frame::StepSeconds(1);
  EXPECT_EQ(gondola->LocalPosition(), (Vec3{4, 2, 0})) << "Waiting there";
  // 3.1 seconds in all. With x near 2 of 4 the gondola is about half-way back, so it left the
  // right end at around 2.6.
  Frame::StepSeconds(1.05f);
  EXPECT_NEAR(gondola->LocalPosition().x, 2, 0.6f) << "On its way back";
  // The cart hangs from the turning wheel, so its world angle stays 0 only if it is turned back as
  // much. DeltaAngle makes 359.99 count as nearly 0.
  EXPECT_NEAR(DeltaAngle(cart->EulerAngles().z, 0), 0, 0.01f);
  EXPECT_NE(wheel->LocalEulerAngles().z, 0);
}

}  // namespace
