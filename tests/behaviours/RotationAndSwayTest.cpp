/*
 * Checks components that turn or move a node over time, reading its pose after a known stretch of
 * frames at 60 a second. AngleZ gives the turn with a sign, so swings to either side compare
 * directly. The Sway tests write Sway::GlobalSwayAlpha themselves, a static value that both trees
 * read in the test of their timing.
 */
#include "behaviours/BeatSway.h"
#include "behaviours/FixedRotator2.h"
#include "behaviours/PingPongRotator.h"
#include "behaviours/Sway.h"
#include "behaviours/TransformFollower.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/support/Support.h"

namespace {

// Angles above 180 are taken as turns the other way, so 350 becomes -10; 180 itself stays
// positive.
float AngleZ(Ref<Node> node) {
  float z = node->LocalEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST(FixedRotator2, FollowsItsSwitchAfterThePropWasPutAwayAndBack) {
  const auto node = Node::Create("Lever");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  const auto parser = node->AddComponent<TouchInputParser>();
  prop->Tappable.TouchParser = parser;
  node->AddComponent<FixedRotator2>([](FixedRotator2& made) {
    made.targetAngle = 60;
    made.animationCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
  });
  Frame::Step();
  for (int putAway = 0; putAway < 2; ++putAway) {
    prop->Tappable.TurnOn();
    Frame::StepSeconds(0.5f);
    EXPECT_NEAR(AngleZ(node), 30, 1) << putAway;
    EXPECT_TRUE(parser->TouchBusy) << putAway;
    Frame::StepSeconds(0.6f);
    EXPECT_NEAR(AngleZ(node), 60, 1e-3f) << putAway;
    EXPECT_FALSE(parser->TouchBusy) << putAway;
    prop->Tappable.TurnOff(/*silently=*/true);
    EXPECT_NEAR(AngleZ(node), 0, 1e-3f) << putAway << ": a restored state shows at once";
    // The second pass starts from a prop switched off and on, and repeats the checks to show that
    // the rotator still follows its switch.
    node->SetActive(false);
    node->SetActive(true);
  }
}

TEST(PingPongRotator, SwingsBetweenItsAnglesForEver) {
  const auto rotator = Node::Create("Pendulum")->AddComponent<PingPongRotator>([](PingPongRotator& made) {
    made.targetAngle1 = -20;
    made.targetAngle2 = 20;
    made.animationCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
  });
  // The times add up to 0.5, 1.25 and 2.25 s, and the angles fit legs of one second: 0 to -20, -20
  // to 20, and back. A quarter into the second leg is -20 + 10 = -10, and a quarter into the third
  // is 20 - 10 = 10.
  const std::tuple<float, float, float> checks[] = {{0.5f, -10, 0.5f}, {0.75f, -10, 0.75f}, {1, 10, 0.25f}};
  for (const auto& [seconds, angle, phase] : checks) {
    Frame::StepSeconds(seconds);
    EXPECT_NEAR(AngleZ(rotator->transform()), angle, 1.5f) << seconds;
    EXPECT_NEAR(rotator->GetPingPongedValue(), phase, 0.05f) << seconds;
  }
}

TEST(Sway, RocksWithTheMapsMusicAndSettlesWhenItStops) {
  const auto sway = Make<Sway>("District");
  Frame::Step();
  const std::tuple<float, float> beats[] = {{0.1f, 1}, {0.7f, -1}, {0.1f, 1}};
  for (const auto& [alpha, side] : beats) {
    Sway::GlobalSwayAlpha = alpha;
    Frame::StepSeconds(0.3f);
    EXPECT_NEAR(AngleZ(sway->transform()), side * std::sin(1.f) * sway->BopAmount, 1e-3f) << alpha;
  }
  sway->Disable();
  // This alpha tipped it to the negative side above; once disabled, it must not follow.
  Sway::GlobalSwayAlpha = 0.7f;
  Frame::StepSeconds(0.3f);
  EXPECT_GT(AngleZ(sway->transform()), 0);
}

TEST(Sway, TakesItsStepOutOfTimeFromAChanceOfItsOwn) {
  const GamesChance gameChance(7);
  const auto first = Make<Sway>("Tree");
  const auto second = Make<Sway>("Tree");
  Frame::Step();
  EXPECT_EQ(Random::Value(), gameChance.Next());

  Sway::GlobalSwayAlpha = 0.44f;  // Before the turn: one out of step turns some frames before the other.
  Frame::StepSeconds(0.3f);
  bool apart = false;
  // The alpha climbs by 0.002 a frame, to 0.56 at most, so it passes the turn slowly enough for a
  // lead of a few frames to show.
  for (int i = 0; i < 60 && !apart; ++i) {
    Sway::GlobalSwayAlpha += 0.002f;
    Frame::Step();
    apart = std::abs(AngleZ(first->transform()) - AngleZ(second->transform())) > 1e-3f;
  }
  EXPECT_TRUE(apart) << "the two sway in lockstep";
}

TEST(BeatSway, TiltsToEachBeatsSideAtEightyDegreesASecond) {
  const auto logo = Make<BeatSway>("Logo");
  logo->Sway(true);
  Frame::Step(3);
  EXPECT_NEAR(AngleZ(logo->transform()), -3, 1e-3f);
  logo->Sway(false);
  // At 80 degrees a second a frame turns it by 4/3 of a degree. Two frames lead from -3 to about
  // -0.33, and three more would reach 3.67 but have to stop at 3.
  Frame::Step(2);
  EXPECT_NEAR(AngleZ(logo->transform()), -3 + 2 * 80.f / 60, 1e-3f);
  Frame::Step(3);
  EXPECT_NEAR(AngleZ(logo->transform()), 3, 1e-3f);
}

TEST(TransformFollower, WaitsOutTheFirstSecondThenDriftsAfterItsLeader) {
  const auto leader = Node::Create("Leader");
  const auto follower = Make<TransformFollower>("Balloon");
  follower->transformToFollow = leader;
  follower->speed = 10;
  leader->SetPosition({10, 0, 0});
  // Starts the second of waiting here, so that the 0.9 s and 1.1 s below fall on either side of
  // its end.
  detail::RestartSceneTime();
  Frame::StepSeconds(0.9f);
  EXPECT_EQ(follower->transform()->Position().x, 0);
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(follower->transform()->Position().x, 10) << "It sets out from where the leader was";
  leader->SetPosition({20, 0, 0});
  Frame::Step();
  EXPECT_NEAR(follower->transform()->Position().x, 11, 1e-4f) << "A tenth of the way a frame";
}

}  // namespace
