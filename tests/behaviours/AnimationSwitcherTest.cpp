/*
 * Taps a prop that has three animations and follows when the switcher changes the one shown: after
 * the tapped one has played, or at once when told to.
 */
#include "behaviours/AnimationSwitcher.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

// The node is declared first because the prop's initialiser adds a component to it. The cycle
// starts at the last index, 2, so the next switch must wrap round to 0.
struct CyclingProp {
  CyclingProp() {
    for (int i = 0; i < 3; ++i) animations.Add(MakeSquaresAnimation(3, fmt::format("dance{}", i)));
    // Hands over all three drawings in one call, as each call inside MakeSquaresAnimation passes
    // only its own.
    UseDrawings({Svg("dance0", Frames()), Svg("dance1", Frames()), Svg("dance2", Frames())});
    animator = AddAnimator(node, animations[2]);
    prop->StatelessTappable.Animator = animator;
    prop->StatelessTappable.Animation = animations[2];
    switcher = node->AddComponent<AnimationSwitcher>([&](AnimationSwitcher& made) {
      made.switchType = AnimationSwitcher::SwitchType::Cycle;
      made.animations = animations;
      made.currentAnimationIndex = 2;
    });
    switcher->SwitchedAnimation.Add([&](Ref<AnimationSwitcher>, int index) { switched.push_back(index); });
  }

  static std::string Frames() {
    std::string frames;
    for (int i = 0; i < 3; ++i) frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
    return frames;
  }

  Ref<Node> node = Node::Create("Robot");
  Ref<EffectObject> prop = node->AddComponent<EffectObject>();
  List<Ref<MeshAnimationAsset>> animations;
  Ref<MeshAnimator> animator;
  Ref<AnimationSwitcher> switcher;
  std::vector<int> switched;
};

TEST(AnimationSwitcher, PutsTheNextAnimationInPlaceOnceTheTappedOneHasPlayed) {
  FreshScene scene;
  CyclingProp robot;
  Frame::Step();
  robot.prop->StatelessTappable.OnTapped.Raise();
  // Three frames at 10 a second last 0.3 seconds: at 0.25 the tapped animation still plays, and at
  // 0.35 it is over.
  Frame::StepSeconds(0.25f);
  EXPECT_EQ(robot.prop->StatelessTappable.Animation, robot.animations[2]) << "Not cut short";
  Frame::StepSeconds(0.1f);
  EXPECT_EQ(robot.prop->StatelessTappable.Animation, robot.animations[0]);
  EXPECT_EQ(robot.animator->Animation(), robot.animations[0]);
  EXPECT_EQ(robot.animator->CurrentFrame, 0);
  EXPECT_EQ(robot.switched, std::vector<int>{0});
}

TEST(AnimationSwitcher, AnInstantSwitchShowsAtOnceAndThePendingOneStillComes) {
  FreshScene scene;
  CyclingProp robot;
  Frame::Step();
  robot.prop->StatelessTappable.OnTapped.Raise();
  robot.switcher->SwitchInstant(1);
  EXPECT_EQ(robot.animator->Animation(), robot.animations[1]);
  // An instant switch is not announced; only the pending one reaches the listener.
  EXPECT_TRUE(robot.switched.empty());
  robot.switcher->SetCurrentIndex(2);
  EXPECT_EQ(robot.animator->Animation(), robot.animations[1]) << "Setting the index alone shows nothing";
  // The pending switch shows the index held by then, which is 2, not the one after it.
  Frame::StepSeconds(0.35f);
  EXPECT_EQ(robot.animator->Animation(), robot.animations[2]);
  EXPECT_EQ(robot.switched, std::vector<int>{2});
}

}  // namespace
