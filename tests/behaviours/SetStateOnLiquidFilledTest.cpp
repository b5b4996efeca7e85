/*
 * Checks that filling a prop's liquid holder turns the prop on and colours its bubbles, and that
 * emptying it turns the prop off, with both events raised by hand.
 */
#include "behaviours/SetStateOnLiquidFilled.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/food/Kitchen.h"

namespace {

// Items embed parts from all over the game. Until those are built, no item can be made whole.
bool ItemsCanBeMade() {
  // Tries out one item with the log open: an error while it is made or in its first frame means
  // no. The probe is destroyed before the answer, so it does not linger in the test's scene.
  LogCapture log;
  const Ref<Item> probe = Kitchen::Thing("Probe", {100, 0}, [](Item&, Ref<Node>) {});
  Frame::Step();
  DestroyNow(probe->node());
  return log.errors.empty();
}

TEST(SetStateOnLiquidFilled, SwitchesOnEveryFillAndEmptyingAlsoAfterThePropWasPutAway) {
  FreshScene scene;
  if (!ItemsCanBeMade()) GTEST_SKIP() << "Items cannot be made whole yet";
  const auto item = Kitchen::Thing("Lava lamp", {}, [](Item& made, Ref<Node>) { made.Tappable.Enabled = true; });
  const auto node = item->node();
  const auto bubbles = Make<ParticleSystem>("Bubbles", node);
  node->AddComponent<SetStateOnLiquidFilled>([&](SetStateOnLiquidFilled& made) {
    made.item = item;
    made.particles = {bubbles};
  });
  // Set to on, so that the first frame has something to switch off.
  item->Tappable.State = TappableObject::StateEnum::On;
  Frame::Step();
  EXPECT_FALSE(item->Tappable.IsOn()) << "Empty at the start";

  const Color green(0, 1, 0);
  for (int putAway = 0; putAway < 2; ++putAway) {
    // The colour has to be in place before OnFilled is raised, as the bubbles are checked right
    // after it.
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
