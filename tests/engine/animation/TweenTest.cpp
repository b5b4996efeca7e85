/*
 * Runs tweens on one node by stepping frame time, then checks the node's transform, the text
 * gathered by callbacks and whether the tween handle still counts as alive. Most positions are
 * simple fractions because the slides use linear easing. Handles turn false once a tween has
 * ended, which several tests rely on.
 */
#include "engine/animation/Tweens.h"
#include "tests/support/Support.h"

namespace {

class TweenTest : public testing::Test {
 protected:
  float X() const { return node->LocalPosition().x; }
  Tween Slide(float end, float duration) const { return Tweens::LocalMoveX(node, end, duration).SetEase(Ease::Linear); }

  Ref<Node> node = Node::Create("Tweened");
  // Callbacks append here, so the final text shows both which of them ran and in what order.
  std::string calls;
};

TEST(Ease, MatchesTheStandardCurves) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutBack, 0.5f, 1.0877f},    {Ease::InOutBack, 0.25f, -0.09968f},
      {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::InExpo, 0.9f, 0.5f}};
  for (const auto& [ease, t, expected] : cases) {
    // With 0.5 as its parameter, OutElastic at 0.15 still swings the full 2^-1.5 = 0.35355 above
    // 1.
    EXPECT_NEAR(Eased(ease, t, ease == Ease::OutElastic ? 0.5f : kDefaultOvershoot), expected, 1e-4) << EnumName(ease);
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = Tweens::LocalMoveX(node, 0.3f, 1).SetDelay(1).OnStart([&] { calls += "start "; }).OnComplete([&] {
    calls += "complete";
  });
  Frame::StepSeconds(0.5f);
  node->SetLocalPosition({4.3f, 7, 0});
  EXPECT_EQ(calls, "");
  Frame::StepSeconds(1);
  // The start is read as the delay ends, so it is 4.3 and not 0. The default ease is three
  // quarters done at half time: 4.3 - 4 * 0.75 = 1.3.
  EXPECT_NEAR(X(), 1.3f, 1e-3);
  Frame::StepSeconds(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(0.3f, 7, 0));
  EXPECT_EQ(calls, "start complete");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, TheLastMadeWinsAndKillingLeavesOrCompletes) {
  Slide(-10, 1);
  const Tween last = Slide(10, 1);
  Frame::StepSeconds(0.5f);
  EXPECT_GT(X(), 4);
  last.Kill();
  // Killing the last tween left x where it was; completing the remaining one now takes it to that
  // tween's own end, -10.
  Tweens::Kill(node, true);
  EXPECT_EQ(X(), -10);
  EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, LoopsBackAndForthUntilItsTargetGoes) {
  const Tween tween = Slide(1, 1).SetLoops(Tween::kForever, LoopMode::BackAndForth);
  Frame::StepSeconds(3.25f);
  Tweens::CompleteAll();
  // Three passes end at 1 and a quarter of the way back gives 0.75. An endless tween has no end to
  // jump to, so CompleteAll leaves it there.
  EXPECT_NEAR(X(), 0.75f, 1e-3);
  DestroyNow(node);
  Frame::Step();
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AKeptTweenRestartsFromEitherValue) {
  const Tween tween = Slide(10, 1).SetAutoKill(false);
  Frame::StepSeconds(2);
  tween.Restart();
  Frame::StepSeconds(0.5f);
  tween.Pause();
  Frame::StepSeconds(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  // Restart went back to the first start, 0, and reached 5. From here the start is 5 instead, so
  // half the time gives 7.5.
  tween.RestartFromCurrent();
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(X(), 7.5f, 1e-3);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAlsoWhenCompletedAtOnce) {
  const auto note = [&] { calls += fmt::format("{} ", X()); };
  Tweens::Sequence()
      .Append(Slide(1, 0.3f))
      .Join(Tweens::Scale(node, 2, 1))
      .AppendCallback(note)
      .AppendInterval(1)
      .Append(Slide(3, 1))
      .AppendCallback(note)
      .OnComplete([&] { calls += "done"; });
  Frame::StepSeconds(0.9f);
  EXPECT_EQ(calls, "");
  Frame::StepSeconds(1.6f);
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  Tweens::CompleteAll();
  EXPECT_EQ(calls, "1 3 done");
}

TEST_F(TweenTest, CallbacksMayKillReplaceAndThrow) {
  LogCapture log;
  Tween tween;
  // The handle is declared first because the callback captures it by reference. Killing the
  // sequence from inside must also stop the callback due at the same moment.
  tween = Tweens::Sequence().AppendCallback([&] { tween.Kill(); }).AppendCallback([&] { calls += "too late"; });
  Frame::Step();
  tween = Slide(1, 0).OnComplete([&] {
    tween = Slide(5, 0.1f);
    throw std::runtime_error("in a callback");
  });
  tween.Complete();
  Frame::StepSeconds(1);
  EXPECT_EQ(calls, "");
  // The throw is logged once and does not harm the slide that the same callback had just started.
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TweenTest, PunchesAndShakesSwingBothWaysWithinTheirStrengthAndReturn) {
  for (const bool punch : {true, false}) {
    node->SetLocalPosition({5, 0, 0});
    const Tween tween =
        punch ? Tweens::PunchPosition(node, {1, 0, 0}, 1) : Tweens::ShakePosition(node, 1, {1, 1, 0}, 20);
    std::set<float> seen;
    for (; tween; Frame::Step()) seen.insert(X() - 5);
    // The set is sorted, so its ends are the extremes: the lowest must lie in -1 to -0.2 and the
    // highest in 0.2 to 1.
    EXPECT_THAT(*seen.begin(), testing::FloatNear(-0.6f, 0.4f));
    EXPECT_THAT(*seen.rbegin(), testing::FloatNear(0.6f, 0.4f));
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 0, 0));
  }
}

TEST_F(TweenTest, RotatesTheShorterWay) {
  node->SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(node, {}, 1).SetEase(Ease::Linear);
  Frame::StepSeconds(0.5f);
  // From 350 the shorter way to 0 is 10 degrees up, so halfway is 355; the long way would give
  // 175.
  EXPECT_NEAR(node->LocalEulerAngles().z, 355, 0.01);
}

}  // namespace
