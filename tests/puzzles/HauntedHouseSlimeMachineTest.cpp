/*
 * Sets the knobs and the power button of a slime machine and checks its door, dial, sound and
 * mask. The door follows the knobs, while the power button starts a timed list of events that
 * locks the button until it is through. Switched on with a sound, the list keeps its waits;
 * switched on silently, it runs through at once and unheard. The time since the scene began
 * matters too, because a show in the first second is held back a little.
 */
#include "engine/particles/ParticleSystem.h"
#include "puzzles/HauntedHouseSlimeMachine.h"
#include "tappables/EffectObject.h"
#include "tests/characters/ExpectedErrors.h"
#include "tests/puzzles/Yard.h"

namespace {

using Machine = HauntedHouseSlimeMachine;

/// A slime machine of three knobs that want On, Off, On, with its door, power button, hint, progress dial, rumble
/// and the mesh that stands in for the slime mask.
class SlimeMachine : public Yard {
 protected:
  SlimeMachine() {
    const Ref<Node> node = Asleep("Machine");
    // Makes a tappable child that starts off; the three knobs and the door come from here.
    const auto effect = [&](const std::string& name) {
      return Node::Create(name, node)->AddComponent<EffectObject>([](EffectObject& made) {
        made.Tappable.Enabled = true;
      });
    };
    const Ref<Node> buttonNode = Node::Create("Button", node);
    button = ItemOn(buttonNode, AreaOn(buttonNode, {-0.5f, -0.5f}, {1, 1}),
                    [](Item& made) { made.Tappable.Enabled = true; });
    hint = Make<ParticleSystem>("Hint", node);
    dial = Node::Create("Dial", node);
    asleepMask = Node::Create("AsleepMask", node);
    const Ref<CollisionArea> body = AreaOn(node, {-2, 0}, {4, 4});
    machine = node->AddComponent<Machine>([&](Machine& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = body;
      for (const char* name : {"Knob1", "Knob2", "Knob3"}) made.knobs.Add(effect(name));
      made.solutionKnobStates = {TappableObject::StateEnum::On, TappableObject::StateEnum::Off,
                                 TappableObject::StateEnum::On};
      made.door = effect("Door");
      made.startButton = button;
      made.onFirstTimeSolvePuzzleParticles = hint;
      made.setProgressDialEvent.dial = dial;
      made.setProgressDialEvent.startLocalEulerZ = 0;
      made.setProgressDialEvent.targetLocalEulerZ = 90;
      made.setProgressDialEvent.minToMaxTime = 2;
      made.playRumbleSound.Sound.Enabled = true;
      made.playRumbleSound.Sound.AudioClips = {Clip("rumble")};
      made.activateSlimeMask.InactiveSlimeMaskMeshObject = asleepMask;
      // The last value of an entry is the number of seconds to wait after it. The dial starts at
      // 0, the rumble follows at 1 second and the mask at 2.
      made.eventsOnTurnedOn = {{Machine::EventType::SetProgressDialEnabled, true, 1},
                               {Machine::EventType::PlayRumbleSound, true, 1},
                               {Machine::EventType::ActivateSlimeMask, true, 0}};
      made.eventOnTurnedOff = {{Machine::EventType::SetProgressDialEnabled, false, 0}};
    });
    node->SetActive(true);
    Frame::Step();
  }

  // Changes all three knobs before it steps a frame, so the checks that follow see the complete
  // combination.
  void SetKnobs(bool first, bool second, bool third) {
    const bool on[] = {first, second, third};
    for (int i = 0; i < 3; ++i) machine->knobs[i]->Tappable.SetState(TappableObject::StateOf(on[i]), true);
    Frame::Step();
  }

  // Measures the signed angle from 0, so a dial slightly below zero reads as about -1 and not as
  // 359, which would upset the tolerances.
  float DialAngle() const { return DeltaAngle(0, dial->LocalEulerAngles().z); }

  Ref<Machine> machine;
  Ref<Item> button;
  Ref<ParticleSystem> hint;
  Ref<Node> dial, asleepMask;
};

TEST_F(SlimeMachine, TheDoorIsOpenExactlyWhileEveryKnobStandsAsTheSolutionWants) {
  EXPECT_FALSE(machine->door->Tappable.IsOn());
  SetKnobs(true, false, true);
  EXPECT_TRUE(machine->door->Tappable.IsOn());
  EXPECT_TRUE(hint->IsPlaying()) << "the power button was never touched";
  // The first and third knobs are still right; the second alone is enough to shut the door.
  SetKnobs(true, true, true);
  EXPECT_FALSE(machine->door->Tappable.IsOn());
  button->Touched = true;
  // Stops the hint left over from the first solution, so that a playing hint below could come from
  // the second one alone.
  hint->Stop();
  SetKnobs(true, false, true);
  EXPECT_TRUE(machine->door->Tappable.IsOn());
  EXPECT_FALSE(hint->IsPlaying()) << "no hint once the button has been pressed";
}

TEST_F(SlimeMachine, PowerPlaysTheShowInOrderWithItsWaitsAndKeepsTheButtonLockedMeanwhile) {
  Frame::StepSeconds(1);  // Past the scene's first second, so the show waits for nothing.
  button->Tappable.TurnOn();
  Frame::Step();
  EXPECT_TRUE(machine->isChangingState);
  EXPECT_FALSE(button->Tappable.MyEnabled);
  // The dial takes 2 seconds for 90 degrees, so after 0.5 it stands at 90 * 0.5 / 2 = 22.5. At 45
  // degrees a second, the tolerance of 3 allows for about 0.07 seconds of frame rounding.
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(DialAngle(), 22.5f, 3) << "a quarter of the way up after half a second";
  EXPECT_EQ(sounds->Heard(), "") << "the rumble waits for the dial's second";
  // Now 1.1 seconds in, just past the one-second wait that follows the dial.
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(sounds->Heard(), "rumble");
  EXPECT_TRUE(asleepMask->IsActiveSelf()) << "still waiting for the rumble's second";
  // At 2.2 seconds both waits are over and the list has ended, which unlocks the button.
  Frame::StepSeconds(1.1f);
  EXPECT_FALSE(asleepMask->IsActiveSelf()) << "no mask in the tank: its mesh hides";
  EXPECT_FALSE(machine->isChangingState);
  EXPECT_TRUE(button->Tappable.MyEnabled);
}

TEST_F(SlimeMachine, ARestoredPowerRunsTheWholeShowAtOnceAndInSilence) {
  // Silent, as a restored state is. The dial alone would otherwise need 2 seconds, so 90 degrees
  // after 0.2 shows that the waits and the turning are skipped.
  button->Tappable.TurnOn(/*silently=*/true);
  Frame::StepSeconds(0.2f);  // A show in the scene's first second waits a tenth of one.
  EXPECT_FALSE(machine->isChangingState);
  EXPECT_NEAR(DialAngle(), 90, 0.01f);
  EXPECT_EQ(sounds->Heard(), "");

  button->Tappable.TurnOff();
  // 0.1 seconds of holding back and 0.5 of a one-second fall bring the dial from 90 to 45.
  Frame::StepSeconds(0.6f);  // The tenth of a second, then half its fall.
  EXPECT_NEAR(DialAngle(), 45, 3) << "a dial falls back in a second";
}

TEST_F(SlimeMachine, ARequestOfAnUnknownKindIsLoggedAndTheShowGoesOn) {
  ExpectedErrors errors;
  errors.Expect("42 hasn't been properly implemented yet!");
  // Goes in front of the known events, so the dial reaching 90 proves that the list carried on
  // after the unknown one.
  machine->eventsOnTurnedOn.Insert(0, {static_cast<Machine::EventType>(42), true, 0});
  LogCapture log;
  button->Tappable.TurnOn(true);
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(log.Contains("42 hasn't been properly implemented yet!"));
  EXPECT_NEAR(DialAngle(), 90, 0.01f);
}

}  // namespace
