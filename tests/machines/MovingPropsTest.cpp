#include "machines/NewtonsCradle.h"
#include "machines/WalkieTalkie.h"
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
      made.StatelessTappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::None;
    });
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
    made.soundVolumeRange = {0.2f, 1};
    made.soundPitchRange = {0.8f, 1.2f};
  });
}

TEST_F(MovingProps, ACradleClicksThirtyTimesEachLowerAndQuieterUntilItsSwingIsTenDegrees) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  float lastVolume = 2;
  int clicks = 0;
  for (int frame = 0; frame < 60 * 60 && cradle->SwingState() != DirectionX::None; ++frame) {
    Frame::Step();
    if (sounds->requests.Count() == clicks) continue;
    ++clicks;
    const float volume = sounds->requests.Last()->Volume;
    EXPECT_LT(volume, lastVolume) << "click " << clicks;
    lastVolume = volume;
  }
  EXPECT_EQ(clicks, 30);
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
}

TEST_F(MovingProps, ATapWhileItSwingsStopsItBeforeTheNextSwing) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  Frame::StepSeconds(0.3f);
  Tap(cradle);
  Frame::StepSeconds(1.5f);
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
  EXPECT_LE(sounds->requests.Count(), 1);
}

TEST_F(MovingProps, ACradlePutAwayMidSwingHangsStillAndSwingsAgainWhenBack) {
  const Ref<NewtonsCradle> cradle = Cradle(Clip("click"));
  Tap(cradle);
  Frame::StepSeconds(0.2f);
  ASSERT_NE(cradle->SwingState(), DirectionX::None);
  cradle->node()->SetActive(false);
  EXPECT_EQ(cradle->SwingState(), DirectionX::None);
  EXPECT_EQ(cradle->leftBall->LocalEulerAngles().z, 0);

  cradle->node()->SetActive(true);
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
    tappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::SoundLenght;
    tappable.TapSounds.Enabled = true;
    tappable.TapSounds.AudioClips = {voice};
    return made;
  };
  const Ref<WalkieTalkie> up = walkie("Up", upstairs);
  walkie("Down", downstairs);
  Tap(up);
  EXPECT_EQ(sounds->Heard(), "upstairs");
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(sounds->Heard(), "upstairs");
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(sounds->Heard(), "upstairs downstairs");
  Frame::StepSeconds(2);
  EXPECT_EQ(sounds->Heard(), "upstairs downstairs") << "The answer is not answered";
  EXPECT_FALSE(up->IsTapped());
}

}  // namespace
