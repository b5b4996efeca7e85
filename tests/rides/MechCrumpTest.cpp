/*
 * Checks a toy robot that takes a crumpet into the slot of its head and folds its hands when it is
 * switched. The constructor builds the whole robot asleep and wakes it once, and `DropCrumpet`
 * then raises the slot's events in the order of a real drop. Three parts are watched: the
 * crumpet's height against `landedAt`, the frame of the face (0 dark, 1 lit) and the places of the
 * hands. The head starts open, because its switch is on.
 */
#include "characters/Hand.h"
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "rides/MechCrump.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

/// The toy robot with its head open, its slot, a face of two frames and two hands.
class MechCrumpRobot : public Yard {
 protected:
  // The order matters: the robot's item comes first because the slot and the hands name it as
  // their owner, and `MechCrump` comes last because it takes all the other parts. Nothing wakes
  // until the fields are set.
  MechCrumpRobot() {
    const Ref<Node> node = Asleep("Robot");
    robot = ItemOn(node, AreaOn(node, {-1, 0}, {2, 2}), [](Item& made) { made.Tappable.Enabled = true; });
    const Ref<Node> slotNode = Node::Create("Slot", node);
    slotNode->SetLocalPosition({0, 1.5f, 0});
    const Ref<CollisionArea> slotArea = AreaOn(slotNode, {-0.3f, 0}, {0.6f, 0.6f});
    slotNode->AddComponent<BoxCollider>();
    slot = slotNode->AddComponent<Container>([&](Container& made) {
      made.DepthSorting.SortArea = slotArea;
      made.Owner = robot;
    });
    const Ref<Node> headNode = Node::Create("Head", node);
    head = headNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.Tappable.Enabled = true;
      made.Tappable.State = TappableObject::StateEnum::On;
    });
    face = AddAnimator(Node::Create("Face", node), MakeSquaresAnimation(2, "face"));
    // Left is added first, so `hands[0]` is the left hand and `hands[1]` the right one. The wiring
    // below and the tests count on that.
    for (const auto side : {Hand::Orientation::Left, Hand::Orientation::Right}) {
      const Ref<Node> handNode = Node::Create(side == Hand::Orientation::Left ? "HandLeft" : "HandRight", node);
      const Ref<CollisionArea> area = AreaOn(handNode, {-0.1f, -0.1f}, {0.2f, 0.2f});
      hands.Add(handNode->AddComponent<Hand>([&](Hand& made) {
        made.HandOrientation = side;
        made.HandArea = area;
        made.Owner = robot;
      }));
    }
    node->AddComponent<MechCrump>([&](MechCrump& made) {
      made.head = head;
      made.faceAnimator = face;
      made.handLeft = hands[0];
      made.handRight = hands[1];
      made.handLeftUnfoldedPos = {-1, 1};
      made.handLeftFoldedPos = {-0.4f, 0.6f};
      made.handRightUnfoldedPos = {1, 1};
      made.handRightFoldedPos = {0.4f, 0.6f};
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// A crumpet let go into the slot, which has settled there by the time it lands.
  Ref<Item> DropCrumpet() {
    // The crumpet is a child of the slot from the start, so the attach events are raised by hand.
    // Its height is read after a second of settling but before the landing event, since landing is
    // what starts the sinking.
    const Ref<Node> node = Asleep("Crumpet", slot->node());
    const Ref<Item> crumpet = ItemOn(node, AreaOn(node, {-0.2f, 0}, {0.4f, 0.2f}));
    node->SetActive(true);
    slot->DepthSorting.OnAttachPre.Raise(crumpet);
    slot->DepthSorting.OnAttachPost.Raise(crumpet);
    Frame::StepSeconds(1);
    landedAt = crumpet->node()->LocalPosition().y;
    slot->OnObjectLandedOnThis.Raise(crumpet);
    return crumpet;
  }

  Ref<Item> robot;
  Ref<Container> slot;
  Ref<EffectObject> head;
  Ref<MeshAnimator> face;
  List<Ref<Hand>> hands;
  float landedAt = 0;
};

TEST_F(MechCrumpRobot, ACrumpetLightsTheEyesAndSinksInAfterAPause) {
  EXPECT_EQ(face->CurrentFrame, 0);
  const Ref<Item> crumpet = DropCrumpet();
  EXPECT_EQ(face->CurrentFrame, 1);
  // The sinking covers 0.4 units. At 0.2 seconds it has not begun, at 0.75 it is about half way,
  // 0.2 down, and at 1.75 it is over. The half way check is looser because the crumpet is still
  // moving then.
  Frame::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(crumpet->node()->LocalPosition().y, landedAt) << "it waits a moment first";
  Frame::StepSeconds(0.55f);
  EXPECT_NEAR(crumpet->node()->LocalPosition().y, landedAt - 0.2f, 0.03f);
  Frame::StepSeconds(1);
  EXPECT_NEAR(crumpet->node()->LocalPosition().y, landedAt - 0.4f, 1e-4f);
}

TEST_F(MechCrumpRobot, ShuttingTheHeadSeatsTheCrumpetHidesItAndLightsTheEyesAfterASecond) {
  const Ref<Item> crumpet = DropCrumpet();
  // Half a second in, the crumpet is still on its way down, so the full depth found one frame
  // after the head shuts must come from the shutting and not from the sinking.
  Frame::StepSeconds(0.5f);
  head->Tappable.TurnOff();
  Frame::Step();
  EXPECT_NEAR(crumpet->node()->LocalPosition().y, landedAt - 0.4f, 1e-4f) << "at its final depth at once";
  // Asks for the crumpet's own switch, which stays separate from whether its parents are active.
  EXPECT_FALSE(crumpet->node()->IsActiveSelf());
  EXPECT_FALSE(slot->IsEnabled());
  EXPECT_EQ(face->CurrentFrame, 0);
  Frame::StepSeconds(1.1f);
  EXPECT_EQ(face->CurrentFrame, 1);

  head->Tappable.TurnOn();
  Frame::Step();
  EXPECT_TRUE(crumpet->node()->IsActiveSelf());
  EXPECT_EQ(face->CurrentFrame, 0) << "an open head looks dark until a crumpet comes";
}

TEST_F(MechCrumpRobot, FoldingPullsTheHandsInAndTheirThingsTakeTheBabyHold) {
  // The toy starts away from the middle of the right hand and has two held angles, 20 and 70.
  // Folding must therefore change both its place and its angle, and unfolding must bring the 20
  // back.
  const Ref<Node> toyNode = Asleep("Toy", hands[1]->node());
  ItemOn(toyNode, AreaOn(toyNode, {0, 0}, {0.3f, 0.3f}), [](Item& made) {
    made.Attachable.HeldRotationRightHand = 20;
    made.Attachable.UseBabyRotation = true;
    made.Attachable.BabyHeldRotationRightHand = 70;
  });
  toyNode->SetLocalPosition({0.3f, 0.2f, 0});
  toyNode->SetActive(true);
  // On folds and off unfolds. Both take effect at once, as no frame is stepped before the checks.
  robot->Tappable.TurnOn();
  EXPECT_TRUE(hands[1]->IsBabysHand);
  EXPECT_EQ(XY(hands[0]->node()->LocalPosition()), Vec2(-0.4f, 0.6f));
  EXPECT_NEAR(toyNode->LocalEulerAngles().z, 70, 1e-3f);
  EXPECT_EQ(XY(toyNode->LocalPosition()), Vec2(0, 0));
  robot->Tappable.TurnOff();
  EXPECT_FALSE(hands[1]->IsBabysHand);
  EXPECT_EQ(XY(hands[1]->node()->LocalPosition()), Vec2(1, 1));
  EXPECT_NEAR(toyNode->LocalEulerAngles().z, 20, 1e-3f);
}

}  // namespace
