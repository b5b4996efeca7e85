/*
 * Builds a vault with three knobs, a lamp for each, a door, bars and a button, then drives it with
 * taps and stepped frames. The tests read the outcome from the knob states, the lamps, the door's
 * mover and the bars' tappable. Door and bars act one after the other, so a test has to let the
 * door's travel run out before it reads the bars after an opening, or the door after a closing.
 */
#include "puzzles/BankVaultPuzzle.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

using Knob = BankVaultPuzzle::KnobState;

/// A vault whose combination is Right, Down, Left: one, two and three taps.
class BankVault : public Yard {
 protected:
  BankVault() {
    door = Prop("Door", [](EffectObject& made, Ref<Node> node) {
      made.Mover.Enabled = true;
      // The door takes one second; the waits of 1.2 s in the tests outlast it.
      made.Mover.MoveTime = 1;
      made.Mover.ObjectsToMove.Add({.ObjectTransform = Node::Create("Panel", node), .MoveToLocalPosition = {5, 0}});
    });
    bars = Prop("Bars", [](EffectObject& made, Ref<Node>) { made.Tappable.Enabled = true; });
    button = Prop("Button", [](EffectObject& made, Ref<Node>) { made.StatelessTappable.Enabled = true; });
    for (int i = 0; i < 3; ++i) {
      knobs.Add(Prop("Knob" + std::to_string(i), [](EffectObject& made, Ref<Node>) {
        made.StatelessTappable.Enabled = true;
        made.StatelessTappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::None;
      }));
      lights.Add(Node::Create("Light" + std::to_string(i)));
      lights.Last()->SetActive(false);
    }
    // The vault sleeps until its parts and its solution are assigned. The frame stepped after
    // waking it lets it start before a test touches it.
    const Ref<Node> node = Asleep("Vault");
    node->AddComponent<TouchInputParser>();
    vault = node->AddComponent<BankVaultPuzzle>([this](BankVaultPuzzle& made) {
      made.MySaveState.ignoreSerialize = true;
      made.SecretSwitch = made.GetComponent<TouchInputParser>();
      made.VaultDoor = door;
      made.VaultBars = bars;
      made.VaultButton = button;
      made.Knob0 = knobs[0];
      made.Knob1 = knobs[1];
      made.Knob2 = knobs[2];
      made.VaultLight0 = lights[0];
      made.VaultLight1 = lights[1];
      made.VaultLight2 = lights[2];
      made.knobSolution0 = Knob::Right;
      made.knobSolution1 = Knob::Down;
      made.knobSolution2 = Knob::Left;
    });
    node->SetActive(true);
    Frame::Step();
  }

  template <class Configure>
  Ref<EffectObject> Prop(const std::string& name, Configure configure) {
    // The node sleeps while the component is configured, so the prop wakes with its settings in
    // place.
    const Ref<Node> node = Asleep(name);
    const Ref<EffectObject> made = node->AddComponent<EffectObject>([&](EffectObject& prop) {
      prop.MySaveState.ignoreSerialize = true;
      configure(prop, node);
    });
    node->SetActive(true);
    return made;
  }

  void Turn(int knob, int taps) {
    for (int i = 0; i < taps; ++i) {
      knobs[knob]->StatelessTappable.OnTap();
      // Waits a tenth of a second longer than a turn takes, since a tap during a turn does
      // nothing. The knob is at rest when this returns.
      Frame::StepSeconds(BankVaultPuzzle::kKnobTurnTime + 0.1f);
    }
  }

  // The taps are counted from Up, where the knobs start, so this solves the vault only from that
  // position. The last tap on the third knob completes the combination.
  void Dial() {
    Turn(0, 1);
    Turn(1, 2);
    Turn(2, 3);
  }

  bool DoorIsOut() const { return door->Mover.HasMoved; }
  bool BarsAreOpen() const { return bars->Tappable.IsOn(); }

  Ref<BankVaultPuzzle> vault;
  Ref<EffectObject> door, bars, button;
  List<Ref<EffectObject>> knobs;
  List<Ref<Node>> lights;
};

// "Right" in the name means correctly, not the state of that name: knob 1 has Down as its
// solution, so its lamp is lit after the second of the four taps and is out at Knob::Right.
TEST_F(BankVault, AKnobTurnsAQuarterAtATapAndItsLampLightsOnlyWhileItPointsRight) {
  const List<std::pair<Knob, bool>> expected = {
      {Knob::Right, false}, {Knob::Down, true}, {Knob::Left, false}, {Knob::Up, false}};
  for (const auto& [state, lit] : expected) {
    Turn(1, 1);
    EXPECT_EQ(vault->knobState1, state);
    EXPECT_EQ(lights[1]->IsActiveSelf(), lit);
  }
  EXPECT_NEAR(knobs[1]->transform()->LocalEulerAngles().z, 0, 0.01f) << "Four quarters are a whole turn";
}

TEST_F(BankVault, ATapWhileAKnobTurnsIsIgnored) {
  knobs[0]->StatelessTappable.OnTap();
  Frame::Step();
  EXPECT_FALSE(vault->CanTap());
  // The second tap goes to another knob, so the refusal covers the whole puzzle and not just the
  // knob that is turning.
  knobs[2]->StatelessTappable.OnTap();
  Frame::StepSeconds(1);
  EXPECT_EQ(vault->knobState0, Knob::Right);
  EXPECT_EQ(vault->knobState2, Knob::Up);
  // A quarter turn clockwise from 0 is -90 degrees, which reads as 270.
  EXPECT_NEAR(knobs[0]->transform()->LocalEulerAngles().z, 270, 0.01f);
}

TEST_F(BankVault, TheCombinationSwingsTheDoorOutThenOpensTheBarsAndTheButtonShutsItAll) {
  Dial();
  // HasMoved is already true while the door is still swinging, so it tells that the door was sent
  // out, not that it has arrived.
  EXPECT_TRUE(DoorIsOut());
  EXPECT_FALSE(BarsAreOpen()) << "The bars wait for the door";
  Frame::StepSeconds(1.2f);
  EXPECT_TRUE(BarsAreOpen());

  button->StatelessTappable.OnTap();
  Frame::Step();
  // Closing runs the other way round: the bars shut within a frame, and then the door gets its
  // time to swing back.
  EXPECT_FALSE(BarsAreOpen());
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(DoorIsOut());
  // Closing also resets the dial. The third knob stood at Left with its lamp lit, and is now back
  // at Up, unlit and at angle 0.
  EXPECT_EQ(vault->knobState2, Knob::Up);
  EXPECT_FALSE(lights[2]->IsActiveSelf());
  EXPECT_NEAR(knobs[2]->transform()->LocalEulerAngles().z, 0, 0.01f);
}

TEST_F(BankVault, TheCombinationReachedAgainLeavesAnOpenVaultOpen) {
  vault->ToggleVaultDoor({}, true);  // The secret switch, with the knobs all wrong.
  Frame::StepSeconds(1.2f);
  ASSERT_TRUE(DoorIsOut() && BarsAreOpen());
  Dial();
  Frame::StepSeconds(1.2f);
  EXPECT_TRUE(DoorIsOut());
  EXPECT_TRUE(BarsAreOpen());
  // A handler left here would run at the end of the door's next move instead, which is the closing
  // one.
  EXPECT_TRUE(door->Mover.OnMoveFinished.Empty()) << "Nothing waits for a door that does not move";
}

// A save stops a closing under way, and may leave the bars shut with the door still out. Closing then swings the door
// back without opening the bars, and on a shut vault the button opens nothing.
TEST_F(BankVault, ClosingShutsOnlyWhatIsOpen) {
  Dial();
  Frame::StepSeconds(1.2f);
  // Brings about by hand the state described above, with the bars shut and the door still out.
  bars->Tappable.TurnOff();
  ASSERT_TRUE(DoorIsOut());

  button->StatelessTappable.OnTap();
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(DoorIsOut());
  EXPECT_FALSE(BarsAreOpen());
  button->StatelessTappable.OnTap();
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(DoorIsOut());
  EXPECT_FALSE(BarsAreOpen());
}

}  // namespace
