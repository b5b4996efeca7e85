/*
 * Checks how a container keeps track of its contents: its free room, its collider, the touch and
 * tap locks on its items, and what a save leaves active. Box builds a container for two things,
 * and Put creates an item and raises the attach events by hand in place of a real drop. Taking
 * something out is likewise done by raising OnDetachPre. Each test builds its own Box, steps
 * frames where the container needs time, and reads the flags back.
 */
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Container.h"
#include "objects/ContainerExtender.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Support.h"

namespace {

/// A box that holds two things.
struct Box {
  Ref<Node> node = Node::Create("Box");
  Ref<BoxCollider> collider = node->AddComponent<BoxCollider>();
  Ref<Container> container;

  Box() {
    Make<ResourcePackageGeneral>("Sounds");
    const auto area = node->AddComponent<CollisionArea>();
    container = node->AddComponent<Container>([&](Container& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
      made.MaxContainedCount = 2;
      // The box is its own owner, unlike the basket further down, whose inner container is owned
      // by the item around it.
      made.Owner = &made;
    });
    Frame::Step();
  }

  /// A touchable thing with a unit box for its ground, put in.
  Ref<Item> Put(const std::string& name) {
    const Ref<Node> thing = Node::Create(name, node);
    const Ref<Node> scale = Node::Create("Scale", thing);
    const Ref<CollisionArea> ground = thing->AddComponent<CollisionArea>();
    const Ref<TouchInputParser> parser = thing->AddComponent<TouchInputParser>();
    const auto item = thing->AddComponent<Item>([&](Item& made) {
      made.ScaleComponent.ScaleTransform = scale;
      made.VudizCollisionDetector.GroundCollisionBox = ground;
      made.DepthSorting.SortArea = ground;
      made.TouchParser = parser;
    });
    // The item is already a child of the box, so only the two events are needed to make the
    // container take it in, the one before attaching first.
    container->DepthSorting.OnAttachPre.Raise(item);
    container->DepthSorting.OnAttachPost.Raise(item);
    return item;
  }

  bool Holds(Ref<Item> item) const { return container->ListContents().Contains(item); }
};

bool Busy(Ref<Item> item) { return item->TouchParser->TouchBusy; }

TEST(Container, AThingDestroyedInsideLeavesItsRoomAndAFullBoxTakesMoreAgain) {
  Box box;
  const auto apple = box.Put("Apple");
  box.Put("Pear");
  Frame::StepSeconds(1);
  // Two things reach MaxContainedCount, and a full box switches its collider off.
  ASSERT_FALSE(box.collider->IsEnabled()) << "full";

  // Destroyed without any detach event, so the container has to notice the loss by itself.
  DestroyNow(apple->node());
  // Clears out destroyed objects at once, so that a reference left behind would show in the frames
  // stepped at the end.
  detail::Lifetime::TrimGraveyard(0);
  EXPECT_EQ(box.container->ListContents().Count(), 1);
  EXPECT_TRUE(box.container->HasContent);
  EXPECT_TRUE(box.collider->IsEnabled());
  EXPECT_TRUE(box.container->HasRoomForSomething());
  Frame::Step(3);  // Nothing refers to it any more: any error fails the test.
}

TEST(Container, WhatIsTakenOutDuringAShakeOrLeftInABoxSwitchedOffCanBeTouched) {
  Box box;
  const auto apple = box.Put("Apple"), pear = box.Put("Pear");
  Frame::StepSeconds(1);
  box.container->PlayShakeAnimation(0.1f);
  Frame::Step();
  ASSERT_TRUE(Busy(apple) && Busy(pear));

  // The shake is still running here, so only the thing taken out may become touchable; the pear
  // has to stay locked.
  box.container->DepthSorting.OnDetachPre.Raise(apple);
  EXPECT_FALSE(Busy(apple)) << "taken out";
  EXPECT_TRUE(Busy(pear));
  box.node->SetActive(false);
  EXPECT_FALSE(Busy(pear)) << "switched off";
  box.node->SetActive(true);
  // The first shake was cut short by switching the box off. This one has to run to its end and
  // free the pear again.
  box.container->PlayShakeAnimation(0.1f);
  Frame::StepSeconds(2);
  EXPECT_FALSE(Busy(pear)) << "a box switched on again shakes anew";
}

TEST(Container, SavingABoxDisabledWhileItsOwnerIsHeldLeavesWhatItHoldsInView) {
  Box box;
  const auto basket = box.Put("Basket"), apple = box.Put("Apple");
  const Ref<Node> inside = Node::Create("Inside", basket->node());
  inside->AddComponent<BoxCollider>();
  const auto area = inside->AddComponent<CollisionArea>();
  // Makes a second level: the box holds the basket, and the basket's inner container holds the
  // egg. The save below therefore meets one hidden item directly inside and one nested deeper.
  const auto basketInside = inside->AddComponent<Container>([&](Container& made) {
    made.DepthSorting.SortArea = area;
    made.Owner = basket;
  });
  const Ref<Node> egg = Node::Create("Egg", inside);
  egg->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", egg);
    made.VudizCollisionDetector.GroundCollisionBox = egg->AddComponent<CollisionArea>();
  });
  basketInside->DepthSorting.OnAttachPost.Raise(egg->GetComponent<Item>());
  Frame::StepSeconds(1);
  apple->node()->SetActive(false);  // As something else may have left them.
  egg->SetActive(false);
  box.container->SetEnabled(false);
  ASSERT_TRUE(basket->node()->IsActiveSelf());

  // Saving must leave every active flag as it finds it: the basket on, the apple and the egg off,
  // even though the container itself is disabled.
  const auto record = box.container->ConstructSerializableObject();
  record->MyCC = box.container;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  EXPECT_TRUE(basket->node()->IsActiveSelf());
  EXPECT_FALSE(apple->node()->IsActiveSelf()) << "as it was";
  EXPECT_FALSE(egg->IsActiveSelf()) << "nested, as it was";
}

TEST(Container, ItsExtenderLocksTheTapsOfItsItemsWhileSomethingIsPutInAndFreesThemWhenItIsTakenOut) {
  Box box;
  const auto lamp = box.Put("Lamp"), dial = box.Put("Dial");
  // The lamp and the dial go in before the extender exists, so it is the apple's arrival that
  // locks their taps. The box is off while the extender is given its two items.
  box.node->SetActive(false);
  box.node->AddComponent<ContainerExtender>([&](ContainerExtender& made) {
    made.tappableToDisableWhenHasContent = lamp;
    made.stepTabbableToDisableWhenHasContent = dial;
  });
  box.node->SetActive(true);
  const auto apple = box.Put("Apple");
  EXPECT_FALSE(lamp->Tappable.MyEnabled);
  EXPECT_FALSE(dial->StepTappable.MyEnabled);

  // The lamp and the dial are never taken out here; the apple leaving is enough to free both.
  box.container->DepthSorting.OnDetachPre.Raise(apple);
  EXPECT_TRUE(lamp->Tappable.MyEnabled);
  EXPECT_TRUE(dial->StepTappable.MyEnabled);
}

}  // namespace
