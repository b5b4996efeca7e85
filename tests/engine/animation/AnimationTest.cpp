/*
 * Steps frame time by hand and compares a node's local x, or a counter's total, with values worked
 * out from the keys. Clips are built in memory with a single X track, and their events reach a
 * component by method name. Parameters set between steps drive the state machine, so the order of
 * setting and stepping matters.
 */
#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Spline.h"
#include "tests/support/Support.h"

class CueCounter : public Behaviour {
 public:
  void Count(int amount) { total += amount; }
  int total = 0;
};

DESCRIBE(CueCounter, Behaviour);
// Clip events name their method as text, so Count is described here for the player to find it.
DESCRIBE_METHODS(CueCounter, Count);

namespace {

Ref<AnimationClip> ClipOfX(std::string name, AnimationCurve curve, bool loop = false) {
  const auto clip = Assets::Create<AnimationClip>();
  clip->Name = std::move(name);
  clip->Tracks.Add({"", AnimationClip::Channel::X, std::move(curve)});
  clip->Loop = loop;
  return clip;
}

TEST(AnimationCurve, JoinsItsKeysAsContentSaysAndClampsBeyondThem) {
  // Plain keys ease in and out: a quarter of the way from 0 to 1 gives 3/16 - 2/64 = 0.15625. A
  // slope of "inf" holds the key's value up to the next key, and an empty curve reads as 0.
  const std::tuple<const char*, float, float> cases[] = {
      {"[]", 1, 0},
      {"3", 9, 3},
      {"[[0,1],[2,5]]", -1, 1},
      {"[[0,1],[2,5]]", 7, 5},
      {"[[0,0],[2,1]]", 0.5f, 0.15625f},
      {"[[0,0,2],[2,4,2]]", 0.5f, 1},
      {"[[0,0],[1,1],[2,1],[3,0]]", 1.5f, 1},
      {R"([[0,0,0,"inf"],[1,1]])", 0.9f, 0},
      {R"({"linear":[[0,0],[1,4],[3,0]]})", 1.5f, 3},
  };
  for (const auto& [text, time, value] : cases) {
    const auto curve = FromData<AnimationCurve>(Data::FromJson(text));
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << text;
    EXPECT_EQ(FromData<AnimationCurve>(ToData(curve)), curve) << text;
  }
  EXPECT_THROW(FromData<AnimationCurve>(Data::FromJson("[[1,0],[0,0]]")), ContentError);
}

TEST(AnimationPlayer, PlaysToTheLastKeyAndSendsEachEventOnceALoop) {
  const auto player = Make<AnimationPlayer>();
  const auto counter = player->node()->AddComponent<CueCounter>();
  player->DefaultClip = ClipOfX("Slide", AnimationCurve::Linear({{0, 0}, {1, 10}}));
  // The amounts act as decimal digits, so the total tells which events fired and how often; once
  // each makes 111.
  player->DefaultClip->Events = {{0, "Count", 1}, {0.5f, "Count", 10}, {1, "Count", 100}};
  ASSERT_TRUE(player->Play());
  Frame::StepSeconds(0.25f);
  EXPECT_NEAR(player->node()->LocalPosition().x, 2.5f, 1e-3);
  Frame::StepSeconds(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->node()->LocalPosition().x, 10);
  EXPECT_EQ(counter->total, 111);

  player->DefaultClip->Loop = true;
  player->AddClip(player->DefaultClip, "Fast", 2);
  player->Play("Fast");
  Frame::StepSeconds(1.1f);
  // At double speed, 1.1 seconds cover 2.2 of the clip: two loops add 222 and the start of the
  // third adds 1, so 111 becomes 334.
  EXPECT_EQ(counter->total, 334);
  EXPECT_FALSE(player->Play("Missing"));
}

TEST(AnimationStateMachine, CrossFadesAsItsParametersSay) {
  using enum AnimationStateMachine::Test;
  const auto node = Node::Create("Toy");
  const auto machine = node->AddComponent<AnimationStateMachine>([](AnimationStateMachine& made) {
    made.DefaultClip = ClipOfX("Rest", AnimationCurve::Constant(0), true);
    made.Clips = {ClipOfX("Held", AnimationCurve::Constant(4), true), ClipOfX("Hop", AnimationCurve::Constant(9))};
    made.Transitions = {{"Rest", "Held", {{"held", IsTrue}}, false, 1},
                        {"", "Hop", {{"hop", Triggered}, {"joy", Above, 2}}, false, 0},
                        {"Hop", "Rest", {}, true, 0}};
  });
  machine->SetBool("held", true);
  // The trigger stays pending while joy is not above 2, so only the fade to Held runs: halfway
  // from 0 to 4 is 2.
  machine->SetTrigger("hop");
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 2, 1e-3);

  // With held still true, Rest would lead on to Held again after the hop.
  machine->SetBool("held", false);
  machine->SetFloat("joy", 3);
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(node->LocalPosition().x, 9);
  Frame::StepSeconds(1);
  EXPECT_EQ(machine->State(), "Rest");
}

TEST(Spline, PassesThroughItsPointsAndClosesALoop) {
  const auto spline = Make<Spline>();
  spline->Points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  EXPECT_EQ(spline->PointAt(0.5f), Vec3(1, 1, 0));
  // A straight line between the first two points would give 0.5 here, so a larger y shows that the
  // path bends.
  EXPECT_GT(spline->PointAt(0.25f).y, 0.5f);
  EXPECT_EQ(spline->PointAt(2), Vec3(2, 0, 0));
  spline->Loop = true;
  EXPECT_LT(Distance(spline->PointAt(0.999f), Vec3()), 0.01f);
}

}  // namespace
