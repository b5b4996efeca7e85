/*
 * Steps mesh animators through a four-frame drawing and checks which frame shows, which events are
 * raised and when playing ends. The fixture builds one asset, `walk`, and registers the matching
 * drawings, so that a shown drawing can be turned back into its frame index. Some tests call
 * Step() themselves for exact timing; others let Frame run the animators, as happens in the game.
 * The same rules are then checked for a synchronised companion, an interface animator and a random
 * mesh set.
 */
#include "graphics/animation/MeshAnimator.h"
#include "graphics/animation/MeshSet.h"
#include "graphics/animation/SyncMeshAnimator.h"
#include "graphics/animation/UISvg.h"
#include "graphics/animation/UISvgAnimator.h"
#include "tests/graphics/TestArt.h"

namespace {

// One eighth has an exact binary value, so adding up intervals brings no rounding error and every
// step lands right on a frame change.
constexpr float kInterval = 0.125f;

class Animators : public testing::Test {
 protected:
  Animators() {
    std::string frames;
    walk->FPS = 1 / kInterval;
    for (int i = 0; i < 4; ++i) {
      frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
      walk->frameReferences.Add(Drawing(fmt::format("walk#{}", i)));
    }
    UseDrawings({Svg("walk", frames)});
  }

  Ref<MeshAnimator> MakeAnimator(int loop) {
    return Make<SvgMeshInterface>()->node()->AddComponent<MeshAnimator>([&](MeshAnimator& animator) {
      animator.AnimationAsset = walk;
      animator.SetLoop(loop);
    });
  }

  int ShownIndex(Ref<MeshAnimator> animator) {
    // Looks for the drawing the mesh component now shows among the asset's references, so it tests
    // what is displayed and not the animator's own counter.
    return walk->frameReferences.IndexOf({"Test", animator->GetComponent<SVGMeshComponent>()->SVGFilename32()});
  }

  // Members are initialised before the constructor's body runs, so the asset is already there to
  // be filled.
  Ref<MeshAnimationAsset> walk = Assets::Create<MeshAnimationAsset>();
};

struct AnimatorDiary : NimbEngine::MeshAnimatorDelegate {
  void OnMeshAnimatorFrame(Ref<MeshAnimator>) override { text += "frame "; }
  void OnMeshAnimatorPlay(Ref<MeshAnimator>) override { text += "play "; }
  void OnMeshAnimatorStop(Ref<MeshAnimator>) override { text += "stop "; }

  std::string text;
};
DESCRIBE(AnimatorDiary, NimbEngine::MeshAnimatorDelegate);

}  // namespace

TEST_F(Animators, CountFramesByLoopAndDirection) {
  const struct {
    int loop;
    bool reversed;
    int start;
    // CurrentFrame counts across loops and the drawing shown is that number modulo 4. A loop of 1
    // plays the frames twice, 0 to 7, and completes at the eighth interval, once the last frame
    // has had its full time. Any negative loop goes on for ever. A start beyond the end is held to
    // the last frame: playing backwards from 9 begins at 3, so the first step gives 2.
    const char* frames;  // After each of eight intervals; "!" marks the completion.
  } kCases[] = {
      {0, false, 0, "1 2 3 !3 3 3 3 3 "}, {1, false, 0, "1 2 3 4 5 6 7 !7 "}, {-5, false, 2, "3 0 1 2 3 0 1 2 "},
      {0, true, 9, "2 1 0 !0 0 0 0 0 "},  {-1, true, 0, "7 6 5 4 7 6 5 4 "},  {-1, false, -1, "0 1 2 3 0 1 2 3 "},
  };
  for (const auto& [loop, reversed, start, expected] : kCases) {
    const Ref<MeshAnimator> animator = MakeAnimator(loop);
    std::string frames;
    animator->OnPlayComplete.Add([&] { frames += "!"; });
    reversed ? animator->PlayReversedFromFrame(start) : animator->PlayFromFrame(start);
    for (int i = 0; i < 8; ++i) {
      animator->Step(kInterval);
      frames += fmt::format("{} ", animator->CurrentFrame);
      EXPECT_EQ(ShownIndex(animator), animator->CurrentFrame % 4);
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(animator->IsPlaying(), loop < 0);
  }
}

TEST_F(Animators, RaiseTheirEventsInOrderEvenWithinOneLongStep) {
  const Ref<MeshAnimator> animator = MakeAnimator(0);
  const Ref<AnimatorDiary> diary = Make<AnimatorDiary>();
  animator->Delegate = diary;
  animator->OnSwitchFrame.Add([=](int frame) { diary->text += fmt::format("{} ", frame); });
  animator->OnPlayComplete.Add([=] { diary->text += "complete"; });
  animator->PlayFromFrame(1, 2);
  // At double speed 1.25 intervals count as 2.5: two frame changes, from 1 to 3, and half an
  // interval left over.
  animator->Step(1.25f * kInterval);
  EXPECT_FLOAT_EQ(animator->AccumulatedTime, kInterval / 2);
  // This is far more than the animation has left, yet it must end just once. For each frame the
  // switch event comes before the delegate's call, and at the end the delegate's stop comes before
  // the completion event.
  animator->Step(5 * kInterval);
  EXPECT_EQ(diary->text, "1 1 play frame 2 frame 3 frame stop complete");
}

TEST_F(Animators, PlayByThemselvesWithACompanionInStep) {
  const Ref<MeshAnimator> leader = MakeAnimator(0), follower = MakeAnimator(0);
  leader->AutoPlay = true;
  follower->node()->AddComponent<SyncMeshAnimator>([&](auto& sync) { sync.AnimatorToSyncWith = leader; });
  // Stopping halfway through frame 2 keeps the check clear of a frame change. Only the leader
  // plays by itself; the follower gets its frame from it.
  Frame::StepSeconds(2.5f * kInterval);
  EXPECT_EQ(ShownIndex(leader), 2);
  EXPECT_EQ(ShownIndex(follower), 2);
}

TEST_F(Animators, AJumpBeforeCreationIsNotUndoneByTheDefaultFrame) {
  const Ref<Node> node = Node::Create("Hidden");
  node->SetActive(false);
  node->AddComponent<SvgMeshInterface>();
  const Ref<MeshAnimator> animator = node->AddComponent<MeshAnimator>();
  animator->AnimationAsset = walk;
  // The animator is set up and moved while its node is still inactive, so activation has to keep
  // frame 2 and not start from frame 0.
  animator->Jump(2);
  node->SetActive(true);
  EXPECT_EQ(ShownIndex(animator), 2);
}

TEST_F(Animators, InTheInterfaceTheyWaitForTheirDelay) {
  const Ref<UISvg> icon = Make<UISvg>();
  const Ref<UISvgAnimator> animator = icon->node()->AddComponent<UISvgAnimator>();
  animator->StartDelay = 4 * kInterval;
  animator->PlayAsset(walk);
  std::string shown;
  // The animator counts as playing during its delay too. Four steps use up the delay on frame 0,
  // three more show 1, 2 and 3, and the eighth ends the last frame, which gives "00001233".
  while (animator->IsPlaying()) {
    animator->Step(kInterval);
    shown += std::to_string(walk->frameReferences.IndexOf(icon->SvgReference()));
  }
  EXPECT_EQ(shown, "00001233");
}

TEST_F(Animators, AMeshSetPicksAllButNeverTheSameTwice) {
  MeshSet set;
  set.meshReferences = walk->frameReferences;
  std::vector<uint32_t> picks(100);
  for (uint32_t& pick : picks) pick = set.GetRandom().Filename32;
  // adjacent_find returns the end when no two neighbours are equal, so this rules out a repeat in
  // direct succession. The set's size then shows that each of the four frames came up at some
  // point.
  EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
  EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 4u);
}
