/*
 * Sets off a fridge's drink button and a fish feeder directly, without touches, and checks what
 * comes out and for how long.
 */
#include "engine/particles/ParticleSystem.h"
#include "food/FishFoodDispenser.h"
#include "food/FridgeDrinkDispenser.h"
#include "tests/food/Kitchen.h"

TEST_F(Kitchen, AFridgeButtonPoursItsDrinkForAMoment) {
  const Ref<LiquidSource> tap = Tap(kBlue);
  const Ref<FridgeDrinkDispenser> fridge = Make<FridgeDrinkDispenser>("Fridge");
  fridge->liquidSource = tap;
  fridge->strawberryButton = Make<TouchInputParser>("Strawberry");
  Frame::Step();
  fridge->strawberryButton->OnRelease.Raise(VTouch{}, true);
  EXPECT_TRUE(tap->IsTurnedOn);
  EXPECT_TRUE(Near(tap->LiquidComponent.LiquidColor, Color(0.83f, 0.2f, 0.22f, 0.8f)));
  // The pouring area is 1 by 1.6 while the drink runs and shrinks to nothing when it ends.
  EXPECT_EQ(tap->ContainerArea->GetLocalSize(), Vec2(1, 1.6f));
  Frame::StepSeconds(tap->TempDispenseDuration + 0.1f);
  EXPECT_FALSE(tap->IsTurnedOn);
  EXPECT_EQ(tap->ContainerArea->GetLocalSize(), Vec2(0, 0));
}

TEST_F(Kitchen, AFeederPuffsOnceForTwoQuickPushes) {
  const Ref<FishFoodDispenser> feeder = Make<FishFoodDispenser>("Feeder");
  const Ref<ParticleSystem> stars = Make<ParticleSystem>("Stars");
  stars->PlayOnActivate = false;
  Frame::Step();
  // The pushes come at 0, 0.3 and 0.6 s. The second is too early, and being refused it does not
  // restart the wait, or the third would fail too.
  for (const auto& [wait, puffs] : {std::pair{0.f, true}, {0.3f, false}, {0.3f, true}}) {
    Frame::StepSeconds(wait);
    stars->Stop();
    feeder->PushParticles(stars);
    EXPECT_EQ(stars->IsPlaying(), puffs) << wait;
  }
}
