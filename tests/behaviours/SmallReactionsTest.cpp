/*
 * Checks small reactions to nightfall, taps, sounds and position. A test changes one input, such
 * as the sun, a field or a raised event, and reads the effect either at once or after a stepped
 * frame, which shows whether the behaviour answers inside the event or by the next frame. The
 * tests of random choice also check that the game's shared random sequence is left unspent. State
 * that is reached through static members, such as the day flag and the saved sound times, is set
 * at the start of the tests that need it.
 */
#include <set>

#include "behaviours/AnimateShowHide.h"
#include "behaviours/ColorTint.h"
#include "behaviours/NightAnimationSwitcher.h"
#include "behaviours/PlayRandomAnimationOnTap.h"
#include "behaviours/RandomizedAudioClip.h"
#include "behaviours/RememberSoundTime.h"
#include "behaviours/SetSortingLayer.h"
#include "behaviours/SetTappableByAudio.h"
#include "behaviours/ToggleObjectWhenAtPosition.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Waveform.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioParams.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/support/Support.h"

namespace {

// The node carries nothing but an EffectObject with its on/off switch enabled; tests add the
// behaviour they need to the same node.
Ref<EffectObject> MakeSwitch(const std::string& name) {
  return Node::Create(name)->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
}

TEST(NightAnimationSwitcher, ShowsTheNightAnimationByNightAndLeavesOthersAlone) {
  FreshScene scene;
  // The day flag is set through a static call and not on an object of this scene, so the test
  // fixes it here and puts it back to day at its end.
  Sun::SetIsDay(true);
  const auto day = MakeSquaresAnimation(2, "owl_day");
  const auto night = Assets::Create<MeshAnimationAsset>();
  // Both assets share the same frames, so only the identity of the asset tells which animation the
  // animator holds.
  night->frameReferences = day->frameReferences;
  const auto animator = AddAnimator(Node::Create("Owl"), day);
  animator->node()->AddComponent<NightAnimationSwitcher>(
      [&](NightAnimationSwitcher& made) { made.nightAnimation = night; });
  Frame::Step();
  EXPECT_EQ(animator->Animation(), day);
  Sun::SetIsDay(false);
  Frame::Step();
  EXPECT_EQ(animator->Animation(), night);
  Sun::SetIsDay(true);
  Frame::Step();
  EXPECT_EQ(animator->Animation(), day);
  const auto other = Assets::Create<MeshAnimationAsset>();
  other->frameReferences = day->frameReferences;
  // The switcher knows nothing of this animation, so nightfall must leave it in place: the swap is
  // made only from the animation that the switcher found at its start.
  animator->SetAnimation(other);
  Sun::SetIsDay(false);
  Frame::Step();
  EXPECT_EQ(animator->Animation(), other);
  Sun::SetIsDay(true);
}

TEST(ToggleWhenAtPositionCharacterProof, MovesItsObjectsAwayAtTheMarkAndBackWhenLeft) {
  FreshScene scene;
  const auto step = Node::Create("Step")->AddComponent<ComponentContainer>([](ComponentContainer& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
  });
  // The lever is given no position to watch for, and where it starts counts as its mark.
  const auto lever = Node::Create("Lever")->AddComponent<ToggleWhenAtPositionCharacterProof>(
      [&](ToggleWhenAtPositionCharacterProof& made) { made.ToggleObjects = {step}; });
  Frame::StepSeconds(0.1f);
  // The step is moved far away and stays active, as the next check confirms, so it is hidden by
  // distance and not by being switched off.
  EXPECT_EQ(step->transform()->LocalPosition(), Vec3(500, 500, 0)) << "At the mark";
  EXPECT_TRUE(step->node()->IsActiveSelf());
  // A shift of 0.05 is already enough to count as having left the mark, and the step returns to
  // its old place within one frame.
  lever->transform()->SetLocalPosition({0.05f, 0, 0});
  Frame::Step();
  EXPECT_EQ(step->transform()->LocalPosition(), Vec3(0, 0, 0));
}

TEST(AnimateShowHidePulsating, PulsesWhileShownButNotWhileHiddenHoweverLateItWakes) {
  for (const float late : {0.f, 300.f}) {
    // The clock moves on before the scene is made, so in the second pass the component wakes at
    // least 300 s in. A pulse schedule reckoned from zero would be far behind there.
    Frame::StepSeconds(late);
    FreshScene scene;
    Make<BehaviourUpdater>("Updater");
    const auto plus = Node::Create("Plus")->AddComponent<AnimateShowHidePulsating>([](AnimateShowHidePulsating& made) {
      made.inCurve = AnimationCurve::Constant(1);
      made.interval = 1;
      made.duration = 0.5f;
    });
    auto sizes = [&] {
      // The range starts inside out, so the first frame sets both ends. The 60 frames last about a
      // second, long enough with these settings to meet both a pulse and the rest between pulses.
      std::pair<float, float> smallestAndLargest{kInfinity, -kInfinity};
      for (int frame = 0; frame < 60; ++frame) {
        Frame::Step();
        const float y = plus->transform()->LocalScale().y;
        smallestAndLargest = {std::min(smallestAndLargest.first, y), std::max(smallestAndLargest.second, y)};
      }
      return smallestAndLargest;
    };
    // ShouldBeVisible has not been set yet, so this settles the node in its hidden state. Testing
    // the largest size then rules out a pulse in every one of the 60 frames.
    plus->SkipTransition();
    EXPECT_EQ(sizes().second, 0) << "Hidden: no pulse";
    plus->ShouldBeVisible = true;
    plus->SkipTransition();
    const auto [smallest, largest] = sizes();
    EXPECT_NEAR(smallest, 1, 0.01f) << "Between pulses, " << late;
    // More than 1.15 proves that a pulse ran; the cap of 1.2 on the next line would catch pulses
    // that add up.
    EXPECT_GT(largest, 1.15f) << late;
    EXPECT_LE(largest, 1.2f) << late;
  }
}

TEST(SetSortingLayer, PutsItsRendererInTheNamedLayerAndOrder) {
  FreshScene scene;
  const auto sprite = Make<SpriteRenderer>("Sign");
  sprite->node()->AddComponent<SetSortingLayer>([](SetSortingLayer& made) {
    // The layer is given by name and compared below as a SortingLayer value, so the name has to be
    // resolved by the end of the first frame.
    made.sortingLayerName = "Foreground";
    made.sortingOrder = 3;
  });
  Frame::Step();
  EXPECT_EQ(sprite->SortingLayer, SortingLayer::Foreground);
  EXPECT_EQ(sprite->SortingOrder, 3);
}

TEST(ColorTint, TintsItsMeshesAtTheFirstFrame) {
  FreshScene scene;
  const auto svg = Make<SvgMeshInterface>("Vase");
  svg->node()->AddComponent<ColorTint>([&](ColorTint& made) {
    made.color = Color(0.2f, 0.4f, 0.6f);
    made.SVGs = {svg};
  });
  Frame::Step();
  EXPECT_EQ(svg->color, Color(0.2f, 0.4f, 0.6f));
}

TEST(PlayRandomAnimationOnTap, PlaysOneOfItsAnimationsFromTheStartOnEachTap) {
  FreshScene scene;
  const auto prop = MakeSwitch("Frog");
  const auto sit = MakeSquaresAnimation(3, "sit");
  const auto croak = Assets::Create<MeshAnimationAsset>();
  croak->frameReferences = sit->frameReferences;
  const auto animator = AddAnimator(prop->node(), sit);
  prop->node()->AddComponent<PlayRandomAnimationOnTap>([&](PlayRandomAnimationOnTap& made) {
    made.animator = animator;
    // With a single entry the random choice has one outcome. It differs from the animation that
    // the animator starts with, so the change can only come from the tap.
    made.animations = {croak};
  });
  Frame::Step();
  // No frame is stepped after the tap, so the new animation has to be set, started and put at
  // frame 0 within the event itself.
  prop->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(animator->Animation(), croak);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentFrame, 0);
}

// Which of them plays is for show: all come up, and the game's next draw is the one that it would have been without
// the taps.
TEST(PlayRandomAnimationOnTap, ChoosesOnAChanceOfItsOwn) {
  FreshScene scene;
  const auto prop = MakeSwitch("Frog");
  const auto sit = MakeSquaresAnimation(3, "sit");
  List<Ref<MeshAnimationAsset>> croaks;
  for (int i = 0; i < 3; ++i) {
    croaks.Add(Assets::Create<MeshAnimationAsset>());
    croaks.Last()->frameReferences = sit->frameReferences;
  }
  const auto animator = AddAnimator(prop->node(), sit);
  prop->node()->AddComponent<PlayRandomAnimationOnTap>([&](PlayRandomAnimationOnTap& made) {
    made.animator = animator;
    made.animations = croaks;
  });
  Frame::Step();
  // Must be made before the taps. Its Next() is later compared with Random::Value(), and the two
  // agree only if no tap has drawn from Random.
  const GamesChance gameChance(7);
  std::set<Ref<MeshAnimationAsset>> played;
  // If the draws are even and independent, 20 taps are ample for three animations: the chance of
  // missing one is about 3 × (2/3)^20, or 0.0009.
  for (int i = 0; i < 20; ++i) {
    prop->StatelessTappable.OnTapped.Raise();
    played.insert(animator->Animation());
  }
  EXPECT_EQ(Random::Value(), gameChance.Next());
  EXPECT_EQ(played.size(), 3u);
}

// Each variation is heard by turns, on a chance of its own; an asset left without any is silent rather than a fault.
TEST(RandomizedAudioClip, HandsOutEachOfItsClipsOnAChanceOfItsOwnAndNothingWhenItHasNone) {
  const Ref<RandomizedAudioClip> clips = Assets::Create<RandomizedAudioClip>();
  // Asked while the list is still empty, which has to give a null reference and not an index out
  // of range.
  EXPECT_FALSE(clips->GetClip());
  for (int i = 0; i < 3; ++i) {
    // The clips are 80, 81 and 82 samples long, so no two hold the same waveform.
    clips->AvailableClips.Add(Assets::Create<SoundClip>(Waveform{8000, 1, std::vector<int16_t>(80 + i)}));
  }
  const GamesChance gameChance(7);
  std::set<Ref<SoundClip>> heard;
  for (int i = 0; i < 20; ++i) heard.insert(clips->GetClip());
  EXPECT_EQ(Random::Value(), gameChance.Next());
  EXPECT_EQ(heard.size(), 3u);
}

TEST(SetTappableByAudio, TurnsItsPropsOnWhileTheSoundPlays) {
  FreshScene scene;
  const auto lamp = MakeSwitch("Lamp");
  const auto radio = Make<AudioParams>("Radio");
  radio->node()->AddComponent<SetTappableByAudio>([&](SetTappableByAudio& made) { made.EffectObjectsToTap = {lamp}; });
  // One frame passes without a Source, so the first row of the table is a real change from
  // silence.
  Frame::Step();
  const auto source = Make<SoundSource>("Speaker");
  // The repeated true row checks that a sound which goes on playing leaves the lamp lit and does
  // not toggle it back.
  const std::tuple<bool, bool> kFrames[] = {{true, true}, {true, true}, {false, false}};
  for (const auto& [playing, lit] : kFrames) {
    // Playing is stood for by the presence of a Source; the test itself never starts one.
    radio->Source = playing ? source : nullptr;
    Frame::Step();
    EXPECT_EQ(lamp->Tappable.IsOn(), lit) << playing;
  }
  radio->Source = source;
  radio->Source = nullptr;
  Frame::Step();
  EXPECT_FALSE(lamp->Tappable.IsOn()) << "A sound that starts and ends within a frame switches nothing";
}

TEST(RememberSoundTime, ResumesWhereTheLastOfItsSceneAndClipStopped) {
  FreshScene scene;
  // The saved times are static and outlive a scene, so entries left from before would upset the
  // count of one below.
  RememberSoundTime::SavedTimes.clear();
  Waveform silence;
  // Ten times Rate samples make ten seconds of a one-channel sound, so the positions 3 and 5 both
  // lie inside the clip.
  silence.Samples.resize(10 * silence.Rate);
  const auto clip = Assets::Create<SoundClip>(std::move(silence));
  clip->Name = "radio-song";
  auto makeRadio = [&](const std::string& name) {
    const auto source = Make<SoundSource>(name);
    source->Clip = clip;
    source->node()->AddComponent<RememberSoundTime>();
    return source;
  };
  const auto first = makeRadio("Radio");
  const auto second = makeRadio("Twin");
  Frame::Step();
  first->SetTime(3);
  second->SetTime(5);
  Frame::Step();
  // The order matters: the twin goes first and leaves 5, then the first radio overwrites it with
  // 3. DestroyNow has both times saved before the next line reads them.
  DestroyNow(second->node());
  DestroyNow(first->node());
  ASSERT_EQ(RememberSoundTime::SavedTimes.size(), 1u) << "One time for the scene and clip";
  EXPECT_EQ(RememberSoundTime::SavedTimes.begin()->second, 3) << "The last destroyed wins";
  const auto again = makeRadio("Radio");
  Frame::Step();
  // The new radio has already run for a frame, so its time may lie slightly past 3.
  EXPECT_NEAR(again->Time(), 3, 0.05f);
}

}  // namespace
