/*
 * Checks how heated food moves through its cook states, how a saved state is brought back into
 * range, and how a stove drops stale entries. Cook() ticks a Cookable directly, so the first two
 * tests need no scene; the stove test works with nodes and frames and runs in the Kitchen fixture.
 */
#include "engine/particles/ParticleSystem.h"
#include "food/Cookable.h"
#include "food/CookingArea.h"
#include "tests/food/Kitchen.h"

namespace {

using State = Cookable::CookStates;

void Cook(Cookable& food, float seconds) {
  for (float t = 0; t < seconds; t += 1 / 60.f) food.Tick(1 / 60.f);
}

}  // namespace

TEST(Cooking, FoodBrownsEveryStepAndGoesOnWhereItStopped) {
  Cookable steak;
  steak.Enabled = steak.IsCooking = true;
  const struct {
    bool onHeat;
    float seconds;
    State expected;
  } kSteps[] = {
      {true, 1.9f, State::RAW},  {true, 0.2f, State::BLOODY}, {true, 2, State::RARE},        {false, 5, State::RARE},
      {true, 1.9f, State::RARE}, {true, 0.2f, State::MEDIUM}, {true, 20, State::WELLCOOKED},
  };
  // Time on the heat adds up over the rows: 1.9 s is raw, 2.1 s bloody, 4.1 s rare. The 5 s off
  // the heat add nothing, so it takes another 1.9 s and 0.2 s to reach medium.
  for (const auto& [onHeat, seconds, expected] : kSteps) {
    steak.IsCooking = onHeat;
    Cook(steak, seconds);
    EXPECT_EQ(steak.CurCookState, expected) << seconds;
  }
}

TEST(Cooking, ASavedStateOutOfRangeIsRepaired) {
  for (const auto& [saved, shown] : {std::pair{-2, State::RAW}, {7, State::WELLCOOKED}, {3, State::MEDIUM}}) {
    Cookable food;
    food.Enabled = true;
    food.CurCookState = static_cast<State>(saved);
    food.OnFirstFrame();
    EXPECT_EQ(food.CurCookState, shown) << saved;
  }
}

TEST_F(Kitchen, SwitchingAStoveOffForgetsFoodThatIsGone) {
  const Ref<CookingArea> stove = Make<CookingArea>("Stove");
  stove->TurnOn(true);
  const Ref<ParticleSystem> smoke = Make<ParticleSystem>("Smoke");
  // The null item stands for food destroyed on the heat; its smoke is still alive and has to go
  // with the entry.
  CookingArea::allCooking.Add(Ref<Item>(), smoke);
  CookingArea::allBoiling.Add(Ref<Item>());
  stove->TurnOn(false);
  EXPECT_TRUE(CookingArea::allCooking.Empty());
  EXPECT_TRUE(CookingArea::allBoiling.Empty());
  Frame::Step();
  EXPECT_FALSE(smoke);
}
