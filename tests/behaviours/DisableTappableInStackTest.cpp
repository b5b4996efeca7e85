#include "behaviours/DisableTappableInStack.h"
#include "engine/physics/Collider.h"
#include "objects/Container.h"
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
  container->OnAddContent.Raise(bread);
  EXPECT_FALSE(toaster->Tappable.MyEnabled);
  container->HasContent = true;
  container->OnRemoveContent.Raise(bread);
  EXPECT_FALSE(toaster->Tappable.MyEnabled) << "Something is still inside";
  container->HasContent = false;
  container->OnRemoveContent.Raise(bread);
  EXPECT_TRUE(toaster->Tappable.MyEnabled);
}

TEST(DisableTappableInStack, ReportsAMissingSwitchOrContainer) {
  FreshScene scene;
  LogCapture log;
  const auto shelf = Make<ComponentContainer>("Shelf");
  shelf->node()->AddComponent<DisableTappableInStack>(
      [&](DisableTappableInStack& made) { made.ccWithTappable = shelf; });
  EXPECT_TRUE(log.Contains("No TappableObject found"));
  EXPECT_TRUE(log.Contains("No Container assigned"));
}

}  // namespace
