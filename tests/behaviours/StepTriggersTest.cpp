/*
 * Checks two behaviours that tie on/off switches to the CurrentFrame of a step switch: one lights
 * a lamp on listed steps, the other stores there which lamp was lit so that it can light it again.
 * No touch is simulated; the tests set the step and raise OnTapped, or call OnRelease directly.
 */
#include "behaviours/ToggleAndKeepState.h"
#include "behaviours/TurnOnByStepTappable.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

Ref<EffectObject> MakeSwitch(const std::string& name) {
  return Node::Create(name)->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
}

TEST(TurnOnByStepTappable, LightsItsLampOnTheListedStepsFromTheFirstFrame) {
  FreshScene scene;
  const auto dial = MakeSwitch("Dial");
  const auto lamp = MakeSwitch("Lamp");
  // Set before the wiring exists and without a tap, so the lamp can light only if the wiring reads
  // the current step for itself.
  dial->StepTappable.CurrentFrame = 3;
  Node::Create("Wiring")->AddComponent<TurnOnByStepTappable>([&](TurnOnByStepTappable& made) {
    made.stepTappableObject = dial;
    made.AllEvents = {{lamp, {3, 5}}};
  });
  Frame::Step();
  EXPECT_TRUE(lamp->Tappable.IsOn()) << "Matches the step at load";
  const std::tuple<int, bool> kSteps[] = {{4, false}, {5, true}, {0, false}, {3, true}};
  for (const auto& [step, lit] : kSteps) {
    // The step has to be set before the event is raised, as the lamp is checked straight after it
    // with no frame between.
    dial->StepTappable.CurrentFrame = step;
    dial->StepTappable.OnTapped.Raise();
    EXPECT_EQ(lamp->Tappable.IsOn(), lit) << step;
  }
}

TEST(ToggleAndKeepState, TurnsTheLitPropOffAndLightsTheSameOneAgain) {
  FreshScene scene;
  const List<Ref<EffectObject>> lamps = {MakeSwitch("A"), MakeSwitch("B"), MakeSwitch("C")};
  const auto memory = MakeSwitch("Memory");
  const auto parser = Make<TouchInputParser>("Pad");
  const auto group = Node::Create("Group")->AddComponent<ToggleAndKeepState>([&](ToggleAndKeepState& made) {
    made.effectObjects = lamps;
    made.stepTappableObject = memory;
    made.touchParser = parser;
  });
  // The middle lamp is used so that a remembered index of 1 cannot be confused with a step left at
  // 0.
  lamps[1]->Tappable.TurnOn();
  group->OnRelease({}, false);
  EXPECT_TRUE(lamps[1]->Tappable.IsOn()) << "A release outside the area does nothing";
  group->OnRelease({}, true);
  EXPECT_FALSE(lamps[1]->Tappable.IsOn());
  EXPECT_EQ(memory->StepTappable.CurrentFrame, 1);
  // Nothing is lit now, so this release goes by the stored index 1 and lights that lamp again,
  // leaving lamp 0 dark.
  group->OnRelease({}, true);
  EXPECT_TRUE(lamps[1]->Tappable.IsOn());
  EXPECT_FALSE(lamps[0]->Tappable.IsOn());
}

}  // namespace
