/*
 * Tests a stove that browns food and boils pots away while it is lit and they lie on its plate.
 * DragTo puts an item on or off the plate and reports the move, and stepping frames supplies the
 * cooking time. The static lists allCooking and allBoiling show what is being heated.
 */
#include "engine/particles/ParticleSystem.h"
#include "food/CookingArea.h"
#include "tests/food/Kitchen.h"

namespace {

using State = Cookable::CookStates;

class Stove : public Kitchen {
 protected:
  Stove() {
    const Ref<Node> node = Node::Create("Stove");
    const Ref<CollisionArea> plate = node->AddComponent<CollisionArea>();
    // The plate reaches from -1 to 1 on both axes, so items at x = 5 are clear of it.
    plate->BoxTestRect = {{-1, -1}, {2, 2}};
    smoke = Make<ParticleSystem>("Smoke");
    smoke->PlayOnActivate = false;
    stove = node->AddComponent<CookingArea>([&](CookingArea& area) {
      area.FoodDetectionArea = plate;
      area.CookParticles = smoke;
    });
  }

  // Setting the position is followed by OnMove on both parts, so one helper serves steaks and pots
  // alike.
  static void DragTo(Ref<Item> item, Vec2 at) {
    CSTransform::SetXAndY(item->transform(), at.x, at.y);
    item->CookableComponent.OnMove();
    item->LiquidHolder.OnMove();
  }

  Ref<ParticleSystem> smoke;
  Ref<CookingArea> stove;
};

}  // namespace

TEST_F(Stove, BrownsFoodWhileItLiesOnTheLitPlate) {
  const Ref<Item> steak = Steak({5, 0});
  stove->TurnOn(true);
  Frame::Step();
  DragTo(steak, {0, 0});
  EXPECT_TRUE(steak->CookableComponent.IsCooking);
  EXPECT_EQ(CookingArea::allCooking.Count(), 1);
  // 4.1 seconds on the plate make it rare, 3 seconds away change nothing, and 2.1 more on the
  // plate make it medium.
  Frame::StepSeconds(4.1f);
  EXPECT_EQ(steak->CookableComponent.CurCookState, State::RARE);
  DragTo(steak, {5, 0});
  EXPECT_FALSE(steak->CookableComponent.IsCooking);
  EXPECT_TRUE(CookingArea::allCooking.Empty());
  Frame::StepSeconds(3);
  EXPECT_EQ(steak->CookableComponent.CurCookState, State::RARE);
  DragTo(steak, {0.5f, 0});
  Frame::StepSeconds(2.1f);
  EXPECT_EQ(steak->CookableComponent.CurCookState, State::MEDIUM);
}

TEST_F(Stove, SwitchedOffStopsEverythingOnIt) {
  const Ref<Item> steak = Steak({5, 0});
  const Ref<Item> pots[] = {Pot({5, 1}), Pot({5, 2})};
  Frame::Step();
  stove->TurnOn(true);
  DragTo(steak, {0, 0});
  for (Ref<Item> pot : pots) DragTo(pot, {0.2f, 0.2f});
  EXPECT_EQ(CookingArea::allBoiling.Count(), 2);
  stove->TurnOn(false);
  EXPECT_TRUE(CookingArea::allCooking.Empty());
  EXPECT_TRUE(CookingArea::allBoiling.Empty());
  EXPECT_FALSE(steak->CookableComponent.IsCooking);
  // Longer than the 3.6 seconds that empty a pot on a lit plate.
  Frame::StepSeconds(5);
  for (Ref<Item> pot : pots) EXPECT_TRUE(pot->LiquidHolder.Filled());
}

TEST_F(Stove, BoilsAPotAwayWhileItStandsOnTheLitPlate) {
  const Ref<Item> pot = Pot({5, 0});
  Frame::Step();
  stove->TurnOn(true);
  DragTo(pot, {0, 0});
  EXPECT_TRUE(pot->LiquidHolder.IsBoiling);
  Frame::StepSeconds(3.6f);
  EXPECT_FALSE(pot->LiquidHolder.Filled());
}
