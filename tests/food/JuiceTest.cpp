/*
 * Feeds coloured food to a juice machine and a blender and checks the juice, its servings and what
 * a reload or a spell of being hidden leaves intact. Food() makes the ingredient, Funnel() the
 * opening, and DropIn() raises the funnel's attach event, to which the machine responds by
 * changing the liquid of its tap or jug. Machines are built on a switched-off node, so that their
 * fields are set before they become active.
 */
#include "engine/physics/Collider.h"
#include "food/JuiceMachine.h"
#include "food/UltimateBlender.h"
#include "objects/Container.h"
#include "tests/food/Kitchen.h"

namespace {

/// Food of a colour, or (without one) a thing that is no food.
Ref<Item> Food(std::optional<Color> color) {
  return Kitchen::Thing("Food", {0, 0}, [&](Item& food, Ref<Node>) {
    food.Trashable.Enabled = true;
    food.Trashable.Edible = color.has_value();
    food.Trashable.FoodPrimary = color.value_or(Color::White());
  });
}

Ref<Container> Funnel(Ref<Node> parent, Ref<ComponentContainer> owner) {
  const Ref<Node> node = Node::Create("Funnel", parent);
  const Ref<CollisionArea> opening = node->AddComponent<CollisionArea>();
  node->AddComponent<BoxCollider>();
  return node->AddComponent<Container>([&](Container& funnel) {
    funnel.Owner = owner;
    funnel.ContainerArea = opening;
  });
}

// Raises the event alone: the food is neither moved nor attached to the funnel.
void DropIn(Ref<Container> funnel, Ref<Item> thing) { funnel->DepthSorting.OnAttachPost.Raise(thing); }

/// A juice machine as a load leaves it, before its first frame.
Ref<JuiceMachine> Juicer(Ref<LiquidSource> tap, Color juice = {0, 0, 0, 0}, int left = 0) {
  const Ref<Node> node = Node::Create("Juicer");
  node->SetActive(false);
  const Ref<JuiceMachine> juicer = node->AddComponent<JuiceMachine>([&](JuiceMachine& machine) {
    machine.funnelContainer = Funnel(node, &machine);
    machine.liquidSource = tap;
    machine.particleTransform = Node::Create("Level", node);
    machine.juiceColor = juice;
    machine.amountOfJuiceLeft = left;
  });
  node->SetActive(true);
  return juicer;
}

Ref<UltimateBlender> Blender() {
  const Ref<Item> jug =
      Kitchen::Thing("Blender", {0, 0}, [](Item& blender, Ref<Node>) { blender.LiquidHolder.Enabled = true; });
  // Thing() returns a jug that is already active, so it is switched off while the blender is added
  // and given its funnel and owner.
  jug->node()->SetActive(false);
  const Ref<Container> opening = Funnel(jug->node(), jug);
  const Ref<UltimateBlender> blender = jug->node()->AddComponent<UltimateBlender>([&](UltimateBlender& made) {
    made.funnelContainer = opening;
    made.owner = jug;
  });
  jug->node()->SetActive(true);
  return blender;
}

}  // namespace

TEST_F(Kitchen, RedAndThenBlueFoodWithinAMixGiveMagentaJuiceForFiveServings) {
  const Ref<LiquidSource> tap = Tap(kBlue);
  const Ref<JuiceMachine> juicer = Juicer(tap);
  Frame::Step();
  DropIn(juicer->funnelContainer, Food(kRed));
  Frame::StepSeconds(1);
  DropIn(juicer->funnelContainer, Food(kBlue));
  // Food colours add up to full magenta here, unlike poured liquids, whose mean would be (0.5, 0,
  // 0.5).
  EXPECT_TRUE(Near(juicer->juiceColor, Color(1, 0, 1)));
  EXPECT_TRUE(Near(tap->LiquidComponent.LiquidColor, Color(1, 0, 1)));
  // One serving is a turn on followed by a turn off. The tap must still be enabled before the
  // fifth and is disabled after it.
  for (int serving = 1; serving <= 5; ++serving) {
    EXPECT_TRUE(tap->IsEnabled()) << serving;
    tap->TurnOn();
    tap->TurnOff();
  }
  EXPECT_EQ(juicer->amountOfJuiceLeft, 0);
  EXPECT_FALSE(tap->IsEnabled());
  // The level marker sinks over time, so it gets 2 s to come within 0.02 of its lowest place.
  Frame::StepSeconds(2);
  EXPECT_NEAR(juicer->particleTransform->LocalPosition().y, -0.9f, 0.02f);
}

TEST_F(Kitchen, AJuiceMachineHiddenAndShownAgainStillCountsItsServings) {
  const Ref<LiquidSource> tap = Tap(kBlue);
  const Ref<JuiceMachine> juicer = Juicer(tap);
  Frame::Step();
  juicer->node()->SetActive(false);
  juicer->node()->SetActive(true);
  DropIn(juicer->funnelContainer, Food(kRed));
  tap->TurnOn();
  // Counting from five, 4 shows that the tap is heard exactly once after the machine returns: 5
  // would mean not at all, 3 twice.
  EXPECT_EQ(juicer->amountOfJuiceLeft, 4);
}

TEST_F(Kitchen, AJuiceMachineLoadedUsedUpKeepsItsTapShut) {
  // The tap starts disabled in both cases, so the machine itself must open it when servings are
  // left. The colour comes back either way.
  for (const auto& [left, open] : {std::pair{0, false}, {3, true}}) {
    const Ref<LiquidSource> tap = Tap(kBlue);
    tap->SetEnabled(false);
    Juicer(tap, kRed, left);
    Frame::Step();
    EXPECT_EQ(tap->IsEnabled(), open) << left;
    EXPECT_TRUE(Near(tap->LiquidComponent.LiquidColor, kRed));
  }
}

TEST_F(Kitchen, ABlenderFillsOnlyWithFoodAndMixesPouredLiquidAfterBeingHidden) {
  const Ref<UltimateBlender> blender = Blender();
  Frame::Step();
  Liquid& juice = blender->owner->LiquidHolder.LiquidComponent;
  DropIn(blender->funnelContainer, Food(std::nullopt));
  EXPECT_EQ(juice.ClearAmount, 0);
  EXPECT_EQ(blender->MixingTimer(), 0);

  DropIn(blender->funnelContainer, Food(kRed));
  EXPECT_EQ(juice.ClearAmount, 1);
  EXPECT_TRUE(Near(juice.LiquidColor, kRed));
  EXPECT_GT(blender->MixingTimer(), 0);

  blender->node()->SetActive(false);
  blender->node()->SetActive(true);
  Liquid water = Drink(kBlue);
  blender->owner->LiquidHolder.AddLiquid(water);
  // No frame runs between the pour and this check, so the timer has not begun to run down.
  EXPECT_GT(blender->MixingTimer(), 3.9f);
}
