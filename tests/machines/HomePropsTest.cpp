/*
 * Spawns shipped templates from YAML, finds their parts by node path and works their switches, to
 * check that each template is wired together properly. The switches are turned in code, then time
 * is stepped so that the linked parts can follow before they are looked at. Home serves the sauna
 * and the tree, while the goal gets a scene of its own.
 */
#include "behaviours/HeatGlowBehaviour.h"
#include "machines/HockeyGoalController.h"
#include "machines/Sauna.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/support/Content.h"

namespace {

/// The shipped sauna and Christmas tree, as a home or the ski lodge would place them.
struct Home {
  Home() {
    Scenes::LoadNow("Home", Data::Array());
    SpawnYaml(R"(
Main Camera: {at: [0, 0, -1000], Camera: {IsMain: true}, BehaviourUpdater: {}}
Sauna: {from: sauna}
Tree: {from: christmas_tree, at: [12, 0]}
)");
    Frame::Step();
  }

  static Ref<EffectObject> Switch(const std::string& path) {
    return Scenes::FindNode(path)->GetComponent<EffectObject>();
  }
};

TEST(SaunaTemplate, ItsButtonStepsThroughThreeHeatsAndItsStoveGlowsOnceLit) {
  Home home;
  const Ref<Sauna> sauna = Scenes::FindNode("Sauna")->GetComponent<Sauna>();
  ASSERT_EQ(sauna->CurrentHeatState(), Sauna::SaunaHeatState::Plesant);
  const Ref<EffectObject> button = Home::Switch("Sauna/HeatButton");
  // The sauna starts at Plesant, so the list begins with the heat after it; the third tap shows
  // that the steps wrap round.
  for (Sauna::SaunaHeatState heat :
       {Sauna::SaunaHeatState::Hot, Sauna::SaunaHeatState::Scorching, Sauna::SaunaHeatState::Plesant}) {
    button->StepTappable.OnTap();
    Frame::StepSeconds(0.5f);
    EXPECT_EQ(sauna->CurrentHeatState(), heat);
  }
  // Counted after three changes of heat: particles left over from an earlier heat would make it
  // more than one.
  EXPECT_EQ(sauna->CurrentParticles().Count(), 1);

  const Ref<Node> stove = Scenes::FindNode("Sauna/Stove");
  const Ref<HeatGlowBehaviour> glow = stove->GetComponent<HeatGlowBehaviour>();
  // The heat button has been tapped three times by now, yet the stove is dark: its glow follows
  // the stove's own switch.
  EXPECT_FLOAT_EQ(glow->CurrentAlpha(), 0);
  stove->GetComponent<Item>()->Tappable.TurnOn();
  Frame::StepSeconds(1);
  EXPECT_GT(glow->CurrentAlpha(), 0.99f);
}

TEST(ChristmasTreeTemplate, ItsButtonLightsTheTreeAndPutsItOut) {
  Home home;
  const Ref<EffectObject> button = Home::Switch("Tree/Button"), tree = Home::Switch("Tree/Fir");
  // The lights start inactive, so the search must include inactive nodes to find them.
  const Ref<Node> lights = Scenes::FindNode("Tree/Lights", Search::IncludeInactive);
  ASSERT_FALSE(lights->IsActiveInHierarchy());
  // A dark tree cannot be tapped itself; it is freed when the button lights it and locked again
  // when it goes out.
  EXPECT_TRUE(tree->touchParser->TouchBusy);
  button->Tappable.TurnOn();
  Frame::StepSeconds(1);
  EXPECT_TRUE(lights->IsActiveInHierarchy());
  EXPECT_TRUE(tree->Tappable.IsOn());
  EXPECT_FALSE(tree->touchParser->TouchBusy);
  button->Tappable.TurnOff();
  Frame::StepSeconds(1);
  EXPECT_FALSE(lights->IsActiveInHierarchy());
  EXPECT_FALSE(tree->Tappable.IsOn());
  EXPECT_TRUE(tree->touchParser->TouchBusy);
}

TEST(HockeyGoalTemplate, ItsHatchOpensForTheGoalAndShutsBehindItEachTimeItSinksOrRises) {
  Scenes::LoadNow("Rink", Data::Array());
  SpawnYaml(R"(
Main Camera: {at: [0, 0, -1000], Camera: {IsMain: true}, BehaviourUpdater: {}}
Goal: {from: hockey_goal}
)");
  Frame::Step();
  const Ref<HockeyGoalController> goal = Scenes::FindNode("Goal")->GetComponent<HockeyGoalController>();
  const Ref<EffectObject> button = Home::Switch("Goal/Button");
  const Vec3 closed = goal->hatch->LocalPosition();
  // The second round shows that the hatch starts again from its closed place, with no drift left
  // by the first.
  for (int round = 0; round < 2; ++round) {
    for (bool lower : {true, false}) {
      lower ? button->Tappable.TurnOn() : button->Tappable.TurnOff();
      // Half-way through the move the hatch stands open. Another whole moveTime brings the total
      // to one and a half, well past the end, when it must be shut.
      Frame::StepSeconds(goal->moveTime / 2);
      EXPECT_NEAR(goal->hatch->LocalPosition().y, goal->openPosition.y, 0.05f) << round << lower;
      Frame::StepSeconds(goal->moveTime);
      EXPECT_NEAR(goal->hatch->LocalPosition().x, closed.x, 1e-4f) << round << lower;
      EXPECT_NEAR(goal->hatch->LocalPosition().y, closed.y, 1e-4f) << round << lower;
    }
  }
}

}  // namespace
