/*
 * Checks when the riders of a car put their hands up and how a car measures its speed. Most tests
 * use the `Disabled` kind of movement, which measures nothing, and set the smoothed speed by hand,
 * so that the limit of 5 given by `MakeCar` can be tried exactly. A frame has to pass after each
 * change of speed before the hands are read.
 */
#include "characters/ArmAnimator.h"
#include "tests/rides/Fairground.h"

namespace {

using Velocity = AmusementRideCar::VelocityTypeEnum;

class RideCar : public Fairground {};

TEST_F(RideCar, RidersLiftTheirHandsAtTheRaisingSpeedAndLowerThemBelowIt) {
  const Ref<AmusementRideCar> car = MakeCar(Velocity::Disabled);
  const Ref<Character> lina = MakeCharacter();
  Seat(lina);
  ASSERT_EQ(car->characters.Count(), 1);
  // The steps run on one rider in this order. The limit itself counts as fast, 4.9 does not, and
  // the last step needs hands that are already up to show that they come down.
  const struct {
    float speed;
    bool up;
  } kSpeeds[] = {{4.9f, false}, {5, true}, {8, true}, {4, false}};
  for (const auto& step : kSpeeds) {
    car->ManuallySetSmoothedVelocity(step.speed);
    Frame::Step();
    EXPECT_EQ(HandsUp(lina), step.up) << step.speed;
  }
}

TEST_F(RideCar, ARiderSeatedOnAFastCarLiftsTheirHandsAtOnceAndLeavesThemAsTheyAreOnLeaving) {
  const Ref<AmusementRideCar> car = MakeCar(Velocity::Disabled);
  car->ManuallySetSmoothedVelocity(9);
  Frame::Step();
  const Ref<Character> lina = MakeCharacter();
  Seat(lina);
  EXPECT_TRUE(HandsUp(lina));
  lina->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step();
  EXPECT_TRUE(car->characters.Empty());
  // The rider has left the list, so slowing the car no longer reaches the hands.
  car->ManuallySetSmoothedVelocity(0);
  Frame::Step();
  EXPECT_TRUE(HandsUp(lina));
}

TEST_F(RideCar, ACarMeasuresItsOwnSpeedByItsKindOfMovement) {
  // A frame is a sixtieth of a second and one frame brings in a tenth of the measured speed. A
  // move of (0.3, -0.4) is 0.5 long, thus 30 a second and 3 smoothed; its height alone gives 2.4
  // and its width 1.8.
  const struct {
    Velocity type;
    Vec2 move;  ///< In one frame.
    float smoothed;
  } kCases[] = {
      {Velocity::General, {0.3f, -0.4f}, 3},       {Velocity::Vertical, {0.3f, -0.4f}, 2.4f},
      {Velocity::Horizontal, {0.3f, -0.4f}, 1.8f}, {Velocity::OnlyRight, {0.3f, -0.4f}, 1.8f},
      {Velocity::OnlyRight, {-0.3f, 0}, 0},        {Velocity::Disabled, {0.3f, -0.4f}, 0},
  };
  for (const auto& c : kCases) {
    const Ref<AmusementRideCar> car = MakeCar(c.type);
    const Vec3 at = car->transform()->Position();
    car->transform()->SetPosition(at + Vec3(c.move, 0));
    Frame::Step();
    EXPECT_NEAR(car->smoothedVelocity, c.smoothed, 1e-3f) << static_cast<int>(c.type) << " " << c.move.x;
    // A new car for each case starts from rest, with no smoothed speed left over from the last
    // one.
    DestroyNow(car->node());
  }
}

TEST_F(RideCar, ADestroyedCarLeavesTheListThatHandsWake) {
  const Ref<AmusementRideCar> kept = MakeCar(Velocity::Disabled);
  const Ref<AmusementRideCar> gone = MakeCar(Velocity::Disabled);
  ASSERT_TRUE(AmusementRideCar::AmusementRideCars.Contains(gone));
  Destroy(gone->node());
  Frame::Step();
  EXPECT_FALSE(AmusementRideCar::AmusementRideCars.Contains(gone));
  EXPECT_EQ(AmusementRideCar::AmusementRideCars.Count(), 1);

  // Cleared by hand, so that finding it set again shows that an item put into a hand reached this
  // car, even though nobody rides it.
  kept->hadLoweredHandsLastFrame = false;
  const Ref<Character> lina = MakeCharacter("Lina", {.at = {5, 0}});
  GiveTo(lina->LeftHand, MakeItem("Cup", {5, 1}));
  EXPECT_TRUE(kept->hadLoweredHandsLastFrame);
}

}  // namespace
