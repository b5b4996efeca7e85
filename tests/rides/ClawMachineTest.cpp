/*
 * Plays the claw machine by raising the touch events of its three buttons and stepping frames,
 * then checks the arm's place, the machine's state and where a prize ends up. MakeMachine wires
 * buttons, basket, arm and grip to the machine under a sleeping node and wakes it last. Prize puts
 * items in the basket for the claw to find; a grab moves one from the basket to the grip, carries
 * it left and lets it go.
 */
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "placement/VTouch.h"
#include "rides/AmusementParkClawMachine.h"
#include "tests/rides/Fairground.h"

namespace {

class ClawMachine : public Fairground {
 protected:
  /// A case from x -2 to 2 with its floor at 0, the arm at x 0 and y 3 with a travel of 2 each way, and the grab
  /// point 1 below the arm.
  Ref<AmusementParkClawMachine> MakeMachine(Ref<Item> inClaw = {}) {
    const Ref<Node> node = Asleep("Claw machine");
    left = Make<TouchInputParser>("Left", node);
    right = Make<TouchInputParser>("Right", node);
    grab = Make<TouchInputParser>("Grab", node);
    const Ref<Node> caseNode = Node::Create("Case", node);
    // The box is 0.2 high and centred at -0.1, so its top lies at -0.1 + 0.1 = 0, the floor the
    // prizes stand on.
    caseNode->AddComponent<BoxCollider>([](BoxCollider& floor) {
      floor.Size = {4, 0.2f};
      floor.Offset = {0, -0.1f};
    });
    basket = caseNode->AddComponent<Container>();
    const Ref<Node> arm = Node::Create("Arm", node);
    arm->SetLocalPosition({0, 3, 0});
    const Ref<Node> wrist = Node::Create("Wrist", arm);
    grip = Make<ComponentContainer>("Grip", wrist);
    grip->transform()->SetLocalPosition({0, -1, 0});
    const Ref<AmusementParkClawMachine> machine =
        node->AddComponent<AmusementParkClawMachine>([&](AmusementParkClawMachine& made) {
          made.buttonMoveLeft = left;
          made.buttonMoveRight = right;
          made.buttonGrab = grab;
          made.grabbedItemContainer = grip;
          made.itemsBasket = basket;
          made.clawArm = arm;
          made.clawWrist = wrist;
          made.clawHorizontalMovementSpan = 4;
          made.clawLowestYPos = 1;
          // This lies beyond both the arm's left bound and the case's left edge at -2, so a prize
          // let go here comes down outside. Once the machine is idle again the arm is back at -2.
          made.clawArmDispenseXPos = -2.5f;
          made.loopSfx = {.Clip = Clip("claw-hum"), .Loop = true};
          made.grabSfx.Clip = Clip("claw-grab");
          made.clawRotateLeft.Clip = Clip("claw-swing");
          made.dropSfx.Clip = Clip("claw-drop");
        });
    basket->Owner = machine;
    // Hung on the grip before the node wakes, so the machine finds it on its first frame and
    // starts a delivery without a press.
    if (inClaw) inClaw->DepthSorting.AttachToParentDepthSorter(grip->transform());
    node->SetActive(true);
    Frame::Step();
    return machine;
  }

  /// A prize 1 wide standing on the case's floor.
  Ref<Item> Prize(const std::string& name, float x) {
    const Ref<Item> prize = MakeItem(name, {x, 0.5f});
    basket->AddContentItem(prize, 0, 0);
    // Set again once the basket has taken the prize, so that x and y are the ones asked for. The z
    // is kept as it is after the adding.
    prize->transform()->SetPosition({x, 0.5f, prize->transform()->Position().z});
    return prize;
  }

  // OnHold is raised once a frame, as for a finger that stays down, and OnRelease once at the end.
  // No frame is stepped after the release, so the caller sees the claw before it coasts.
  void Hold(Ref<TouchInputParser> button, float seconds) {
    for (float t = 0; t < seconds; t += Time::Delta()) {
      button->OnHold.Raise(VTouch{}, true);
      Frame::Step();
    }
    button->OnRelease.Raise(VTouch{}, true);
  }

  float ArmX(Ref<AmusementParkClawMachine> machine) const { return machine->clawArm->LocalPosition().x; }

  Ref<TouchInputParser> left, right, grab;
  Ref<Container> basket;
  Ref<ComponentContainer> grip;
};

TEST_F(ClawMachine, AHeldArrowSpeedsTheClawUpToItsBoundAndItCoastsToAStopWithItsHumSilentOrMuted) {
  const Ref<AmusementParkClawMachine> machine = MakeMachine();
  Hold(right, 0.1f);
  EXPECT_EQ(machine->state, AmusementParkClawMachine::EState::Idle);
  // A tenth of a second gives a speed of about 0.5, a gain of about 5 for each second held. The
  // tolerance leaves room for the hold ending on a whole frame.
  EXPECT_NEAR(machine->clawSpeed, 0.5f, 0.02f);
  // The hum's request has no source here, as with the sound muted: the claw moves on all the same.
  ASSERT_TRUE(machine->loopAudioParams);
  EXPECT_FALSE(machine->loopAudioParams->Source);
  Run(0.2f);
  EXPECT_FLOAT_EQ(machine->clawSpeed, 0);
  // Three seconds is more than the way to the bound takes. The arm then stands at 2, half the span
  // of 4.
  Hold(right, 3);
  EXPECT_FLOAT_EQ(ArmX(machine), 2);
  Hold(left, 0.5f);
  grab->OnPick.Raise(VTouch{}, true);  // While it still coasts, it takes the grab.
  EXPECT_EQ(machine->state, AmusementParkClawMachine::EState::Grab);
}

TEST_F(ClawMachine, ItTakesThePrizeNearestBelowItsGrabPointAndNoneThatItOnlyTouchesAtTheEdge) {
  const Ref<AmusementParkClawMachine> machine = MakeMachine();
  const Ref<Item> right = Prize("Right", 0.25f);
  const Ref<Item> left = Prize("Left", -0.25f);
  // Each prize is 1 wide, so Right covers -0.25 to 0.75 and Left -0.75 to 0.25. At 0 both are 0.25
  // away and Right, added first, is expected. At 0.6 the claw is 0.15 inside Right's edge and
  // takes it; at 0.7 it is 0.05 inside and takes nothing.
  const struct {
    float x;
    Ref<Item> taken;
  } kCases[] = {{0, right}, {-0.1f, left}, {0.6f, right}, {0.7f, {}}, {-0.7f, {}}};
  for (const auto& c : kCases) {
    machine->clawArm->SetLocalPosition({c.x, 3, 0});
    EXPECT_EQ(machine->FindClosestItemBelowClaw(), c.taken) << c.x;
  }
}

TEST_F(ClawMachine, AGrabCarriesThePrizeLeftAndDropsItOutOfTheMachine) {
  const Ref<AmusementParkClawMachine> machine = MakeMachine();
  const Ref<Item> prize = Prize("Bear", 0);
  grab->OnPick.Raise(VTouch{}, true);
  Run(3.5f);
  EXPECT_EQ(prize->transform()->Parent(), grip->transform());
  // The prize must leave the basket's list as well as change its parent, or it would count as
  // being in both places.
  EXPECT_FALSE(basket->ListContents().Contains(prize));
  Run(6);
  EXPECT_EQ(machine->state, AmusementParkClawMachine::EState::Idle);
  EXPECT_NE(prize->transform()->Parent(), grip->transform());
  EXPECT_LT(prize->transform()->Position().x, -1.5f);
  EXPECT_FLOAT_EQ(ArmX(machine), -2);
  // Each name is looked for as a part of the list, since other sounds such as the hum may stand
  // around it.
  EXPECT_THAT(sounds->Heard(), testing::HasSubstr("claw-grab"));
  EXPECT_THAT(sounds->Heard(), testing::HasSubstr("claw-drop"));
}

TEST_F(ClawMachine, APrizeLeftInTheClawIsDeliveredOnTheFirstFrame) {
  // The duck starts where the grip hangs: the arm's height of 3 less 1.
  const Ref<Item> prize = MakeItem("Duck", {0, 2});
  const Ref<AmusementParkClawMachine> machine = MakeMachine(prize);
  // MakeMachine has already stepped one frame, so the state has changed by the time it returns.
  EXPECT_EQ(machine->state, AmusementParkClawMachine::EState::Grab);
  Run(6);
  EXPECT_EQ(machine->state, AmusementParkClawMachine::EState::Idle);
  EXPECT_NE(prize->transform()->Parent(), grip->transform());
  EXPECT_LT(prize->transform()->Position().x, -1.5f);
}

}  // namespace
