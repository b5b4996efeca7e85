/*
 * Checks small behaviours that tie an item's switch, needle, bar or particles to something that
 * happens to the item. The tests raise the item's own events by hand, such as OnAttachedTo,
 * OnRestockedItem or OnFilled, so no dragging, spawning or pouring takes place. Data that a
 * handler reads, such as a count or a colour, has to be set before the event is raised.
 */
#include "behaviours/GaugeBehaviour.h"
#include "behaviours/SetStateOnLiquidFilled.h"
#include "behaviours/SetTappableStateOnAttach.h"
#include "behaviours/SpawnerBarCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Hook.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/food/Kitchen.h"

namespace {

Ref<Item> SwitchedItem(const std::string& name) {
  return Kitchen::Thing(name, {}, [](Item& made, Ref<Node>) { made.Tappable.Enabled = true; });
}

TEST(SetTappableStateOnAttach, LightsAndLocksOnAHookAndGoesOffWhenTakenOffButNotElsewhere) {
  FreshScene scene;
  const auto torch = SwitchedItem("Torch");
  torch->node()->AddComponent<SetTappableStateOnAttach>(
      [](SetTappableStateOnAttach& made) { made.OnAttachTo = SetTappableStateOnAttach::AttachTypeEnum::Hook; });
  // Catches the second argument of OnTurnedOn, which has to tell a switch caused by the hook from
  // one made by a tap.
  bool remotely = false;
  torch->Tappable.OnTurnedOn.Add([&](bool, bool remote) { remotely = remote; });
  const auto hook = Make<Hook>("Hook");
  const auto shelf = Make<ComponentContainer>("Shelf");
  Frame::Step();

  torch->OnAttachedTo.Raise(shelf);
  EXPECT_FALSE(torch->Tappable.IsOn()) << "Only hooks count";
  torch->OnAttachedTo.Raise(hook);
  EXPECT_TRUE(torch->Tappable.IsOn());
  EXPECT_TRUE(remotely);
  EXPECT_FALSE(torch->Tappable.MyEnabled) << "Taps are ignored while it hangs";
  // Leaving the hook has to undo both effects: the torch goes off and taps count again.
  torch->OnDetachedTo.Raise(hook);
  EXPECT_FALSE(torch->Tappable.IsOn());
  EXPECT_TRUE(torch->Tappable.MyEnabled);
}

TEST(GaugeBehaviour, RisesToItsMarkInASecondAndFallsBackFromWhereItWas) {
  FreshScene scene;
  const auto meter = SwitchedItem("Meter");
  const auto needle = Node::Create("Needle", meter->node());
  meter->node()->AddComponent<GaugeBehaviour>([&](GaugeBehaviour& made) {
    made.GaugeTransform = needle;
    made.TargetRotation = 90;
  });
  Frame::Step();
  meter->Tappable.TurnOn();
  // The full 90 degrees take a second, so half a second gives 45. The way back also takes a second
  // whatever its length, so half a second later 22.5 is left, not 0.
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(needle->LocalEulerAngles().z, 45, 2);
  meter->Tappable.TurnOff();
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(needle->LocalEulerAngles().z, 23, 2) << "Half way back from 45";
  Frame::StepSeconds(0.6f);
  EXPECT_NEAR(needle->LocalEulerAngles().z, 0, 1e-3f);
}

TEST(SpawnerBarCounter, MovesItsBarAStepForEachObjectLeft) {
  FreshScene scene;
  const auto dispenser =
      Kitchen::Thing("Dispenser", {}, [](Item& made, Ref<Node>) { made.SpawnerComponent.NumberOfObjects = 3; });
  const auto bar = Node::Create("Bar", dispenser->node());
  dispenser->node()->AddComponent<SpawnerBarCounter>([&](SpawnerBarCounter& made) {
    made.barGauge = bar;
    made.item = dispenser;
    // The distance from 1 to -1 over 4 steps makes 0.5 for each object, counted from 0: three
    // objects give 1.5, two give 1 and none gives 0.
    made.minX = 1;
    made.maxX = -1;
    made.steps = 4;
  });
  Frame::Step();
  // The bar starts near 0 and takes time to reach the stored count, whereas a restock moves it
  // within the event, with no frame stepped.
  EXPECT_LT(bar->LocalPosition().x, 0.1f) << "It glides to the stored count";
  Frame::StepSeconds(5);
  EXPECT_NEAR(bar->LocalPosition().x, 1.5f, 0.02f);
  dispenser->SpawnerComponent.NumberOfObjects = 2;
  dispenser->SpawnerComponent.OnRestockedItem.Raise();
  EXPECT_EQ(bar->LocalPosition().x, 1) << "Put in place at once";
  dispenser->SpawnerComponent.NumberOfObjects = 0;
  dispenser->SpawnerComponent.OnRestockedItem.Raise();
  EXPECT_EQ(bar->LocalPosition().x, 0);
}

TEST(SetStateOnLiquidFilled, SwitchesOnEveryFillAndEmptyingAlsoAfterThePropWasPutAway) {
  FreshScene scene;
  const auto item = Kitchen::Thing("Lava lamp", {}, [](Item& made, Ref<Node>) { made.Tappable.Enabled = true; });
  const auto node = item->node();
  const auto bubbles = Make<ParticleSystem>("Bubbles", node);
  node->AddComponent<SetStateOnLiquidFilled>([&](SetStateOnLiquidFilled& made) {
    made.item = item;
    made.particles = {bubbles};
  });
  // The item is on although it holds no liquid, so the first frame has to correct the switch and
  // not wait for an event.
  item->Tappable.State = TappableObject::StateEnum::On;
  Frame::Step();
  EXPECT_FALSE(item->Tappable.IsOn()) << "Empty at the start";

  const Color green(0, 1, 0);
  // The second round runs after the prop has been deactivated and reactivated, and fails if the
  // behaviour lost its subscriptions on the way.
  for (int putAway = 0; putAway < 2; ++putAway) {
    // The particles take their colour from the liquid when OnFilled is raised, so the colour has
    // to be in place first.
    item->LiquidHolder.LiquidComponent.LiquidColor = green;
    item->LiquidHolder.OnFilled.Raise();
    EXPECT_TRUE(item->Tappable.IsOn()) << putAway;
    EXPECT_EQ(bubbles->StartColor.Min, green) << putAway;
    item->LiquidHolder.OnEmpty.Raise();
    EXPECT_FALSE(item->Tappable.IsOn()) << putAway;
    node->SetActive(false);
    node->SetActive(true);
  }
}

}  // namespace
