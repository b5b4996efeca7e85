/*
 * Checks that a switch cannot be used while a container on the same prop holds something. The
 * tests build the prop by hand and raise the container's OnAddContent and OnRemoveContent
 * themselves, then read the lock from Tappable.MyEnabled. HasContent and the events are separate
 * here, so a test has to set the flag before it raises the event that should see it.
 */
#include "behaviours/DisableTappableInStack.h"
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(DisableTappableInStack, LocksTheSwitchWhileTheContainerHoldsAnything) {
  FreshScene scene;
  const auto node = Node::Create("Toaster");
  const auto toaster = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  const auto slot = Node::Create("Slot", node);
  slot->AddComponent<BoxCollider>();
  const auto area = slot->AddComponent<CollisionArea>();
  const auto container = slot->AddComponent<Container>([&](Container& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = area;
  });
  node->AddComponent<DisableTappableInStack>([&](DisableTappableInStack& made) {
    made.ccWithTappable = toaster;
    made.container = container;
  });
  Frame::Step();
  const auto bread = Make<ComponentContainer>("Bread");
  // HasContent has not been set yet, so the event alone is enough to lock the switch.
  container->OnAddContent.Raise(bread);
  EXPECT_FALSE(toaster->Tappable.MyEnabled);
  container->HasContent = true;
  // Taking one thing out unlocks only if nothing else is left: with HasContent still true the
  // switch stays locked, and the same event unlocks it once the flag is false.
  container->OnRemoveContent.Raise(bread);
  EXPECT_FALSE(toaster->Tappable.MyEnabled) << "Something is still inside";
  container->HasContent = false;
  container->OnRemoveContent.Raise(bread);
  EXPECT_TRUE(toaster->Tappable.MyEnabled);
}

// A board folded away hides the top that something lies on: it comes open to the visit, and stays locked.
TEST(DisableTappableInStack, ASwitchFoundOnWithSomethingInsideItsHiddenContainerStartsOff) {
  FreshScene scene;
  const auto node = Node::Create("Board");
  const auto open = Node::Create("Open", node);
  const auto folded = Node::Create("Folded", node);
  const auto top = Node::Create("Top", open);
  top->AddComponent<BoxCollider>();
  const auto area = top->AddComponent<CollisionArea>();
  const auto container = top->AddComponent<Container>([&](Container& made) { made.DepthSorting.SortArea = area; });
  const auto sock = Node::Create("Sock", top);
  const auto scale = Node::Create("Scale", sock);
  const auto ground = sock->AddComponent<CollisionArea>();
  sock->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = scale;
    made.VudizCollisionDetector.GroundCollisionBox = ground;
    made.DepthSorting.SortArea = ground;
  });
  const auto board = node->AddComponent<EffectObject>([&](EffectObject& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = node->AddComponent<CollisionArea>();
    made.Tappable.Enabled = true;
    // The container sits under the node shown while the switch is off, so turning the switch on
    // hides the container along with whatever lies on it.
    made.Tappable.OffObject = open;
    made.Tappable.OnObject = folded;
  });
  node->AddComponent<DisableTappableInStack>([&](DisableTappableInStack& made) {
    made.ccWithTappable = board;
    made.container = container;
    made.turnOffTappableOnStart = true;
  });
  // Both the switch and the content are set before the first frame, so the behaviour meets them as
  // a found state and not as changes it could react to.
  board->Tappable.TurnOn(/*silently=*/true);
  container->OnAddContent.Raise(sock->GetComponent<Item>());
  // The test would prove nothing if the container were visible here, so it stops instead of
  // carrying on.
  ASSERT_FALSE(open->IsActiveSelf());
  Frame::Step();
  EXPECT_FALSE(board->Tappable.IsOn());
  EXPECT_TRUE(open->IsActiveSelf());
  EXPECT_FALSE(folded->IsActiveSelf());
  // Turning the switch off and locking it are separate results: the board has to open although its
  // content keeps it from being tapped.
  EXPECT_FALSE(board->Tappable.MyEnabled) << "The sock still lies on it";
}

TEST(DisableTappableInStack, ReportsAMissingSwitchOrContainer) {
  FreshScene scene;
  LogCapture log;
  const auto shelf = Make<ComponentContainer>("Shelf");
  // The shelf is a plain ComponentContainer without a switch, and no container is given. Both
  // messages are expected, so the first problem must not cut the second check short. They appear
  // without a frame being stepped.
  shelf->node()->AddComponent<DisableTappableInStack>(
      [&](DisableTappableInStack& made) { made.ccWithTappable = shelf; });
  EXPECT_TRUE(log.Contains("No TappableObject found"));
  EXPECT_TRUE(log.Contains("No Container assigned"));
}

}  // namespace
