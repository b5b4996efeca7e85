#include "tests/characters/Bodies.h"

namespace {

class WalkingTest : public Bodies {
 protected:
  /// Sends it along the sidewalk, and tells the tilt of each frame until it arrives, in degrees either side of upright.
  static List<float> WalkTo(Ref<Character> walker, Vec2 destination) {
    walker->IsOnSideWalk = true;
    walker->SetSidewalkPosition(destination, 1);
    walker->WalkingComponent.IsWalking = true;
    List<float> tilts;
    for (int frame = 0; frame < 300 && walker->WalkingComponent.IsWalking; ++frame) {
      Frame::Step(1);
      tilts.Add(DeltaAngle(0, walker->transform()->EulerAngles().z));
    }
    return tilts;
  }
};

}  // namespace

TEST_F(WalkingTest, HopsAlongRockingAndStopsWithinReachOfItsPlace) {
  Ref<Character> walker = MakeCharacter("Walker");
  const List<float> tilts = WalkTo(walker, {3, -0.5f});
  ASSERT_FALSE(walker->WalkingComponent.IsWalking);
  const Vec3 at = walker->transform()->LocalPosition();
  EXPECT_LE(std::abs(at.x - 3), 0.2f);
  EXPECT_GT(std::abs(at.x - 3), 0);  // It keeps the x where it arrived.
  EXPECT_EQ(at.y, -0.5f);
  // A new walker begins a step at once, and leans forward first.
  EXPECT_LT(tilts.First(), 0);
  EXPECT_NEAR(*std::ranges::min_element(tilts), -3, 0.5f);
  EXPECT_NEAR(*std::ranges::max_element(tilts), 3, 0.5f);

  Frame::StepSeconds(1);
  EXPECT_NEAR(DeltaAngle(0, walker->transform()->EulerAngles().z), 0, 1e-3f);  // Upright again.
}

TEST_F(WalkingTest, StandsStillUntilSent) {
  Ref<Character> walker = MakeCharacter("Walker");
  walker->IsOnSideWalk = true;
  walker->SetSidewalkPosition({3, 0}, 1);
  Frame::StepSeconds(1);
  EXPECT_EQ(walker->transform()->LocalPosition().x, 0);
}
