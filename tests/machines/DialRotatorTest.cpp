#include "machines/DialRotator.h"
#include "tests/puzzles/Yard.h"

namespace {

class Dials : public Yard {};

TEST_F(Dials, ADialWaitsForItsMachineThenSwingsBetweenTheAnglesItIsGivenOnceACycle) {
  const Ref<Node> node = Asleep("Dial");
  const Ref<DialRotator> dial = node->AddComponent<DialRotator>(
      [](DialRotator& made) { made.animationCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 1}, {1, 0}}); });
  node->SetActive(true);
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(node->LocalEulerAngles().z, 0) << "Still until its machine sets it";

  dial->UpdateValues(-30, 30, 2);  // Two rods.
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
    Frame::Step();
    const float angle = DeltaAngle(0, node->LocalEulerAngles().z);
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  }
  // The needle goes half the way to its target each frame, so it turns back a degree short of each end.
  EXPECT_NEAR(lowest, -30, 1.5f);
  EXPECT_NEAR(highest, 30, 1.5f);
}

}  // namespace
