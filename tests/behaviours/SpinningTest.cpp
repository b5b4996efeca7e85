/*
 * Steps the clock and compares motor speed, angle and scale with the amounts expected of two
 * behaviours that react to the EffectObject on their own node, one to taps and one to its on/off
 * switch. A third is checked through its static function alone, which needs neither scene nor
 * clock.
 */
#include "behaviours/SpinWheelJointOnTap.h"
#include "behaviours/SpinningAlarm.h"
#include "behaviours/VibrateWhenTapped.h"
#include "engine/physics/WheelJoint.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(SpinWheelJointOnTap, SpinsDownOverTimeAndATapAddsToTheSpinStillRunning) {
  FreshScene scene;
  const auto node = Node::Create("Wheel");
  const auto prop = node->AddComponent<EffectObject>();
  const auto wheel = node->AddComponent<WheelJoint>();
  node->AddComponent<SpinWheelJointOnTap>();
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(wheel->MotorSpeed, 0) << "Still before the first tap";
  prop->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.25f);
  const float halfWay = wheel->MotorSpeed;
  // A tap gives a speed of 50 that falls to 0 in half a second, so 0.25 s leaves 50 × 0.5 = 25.
  EXPECT_NEAR(halfWay, 25, 4) << "Half way through a half-second spin-down";
  prop->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.05f);
  EXPECT_LT(wheel->MotorSpeed, halfWay + 50);
  // The second tap adds 50 to what is left. At 100 a second, 0.05 s takes off 5, within the margin
  // of 6.
  EXPECT_GT(wheel->MotorSpeed, halfWay + 50 - 6);
  Frame::StepSeconds(1);
  EXPECT_EQ(wheel->MotorSpeed, 0);
}

TEST(SpinningAlarm, OffAndOnWithinAStepRunsOneAnimationFromRest) {
  FreshScene scene;
  const auto node = Node::Create("Alarm");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  const auto glow = Node::Create("Glow", node);
  const auto cones = Node::Create("Cones", node);
  node->AddComponent<SpinningAlarm>([&](SpinningAlarm& made) {
    made.Gradient = glow;
    made.LightCones = cones;
  });
  Frame::Step();
  prop->Tappable.TurnOn();
  Frame::StepSeconds(0.25f);
  prop->Tappable.TurnOff();
  EXPECT_EQ(glow->LocalScale(), Vec3(1, 1, 1));
  // No step passes between off and on, so a first run that was not stopped would go on beside the
  // new one.
  prop->Tappable.TurnOn();
  Frame::StepSeconds(0.5f);
  // The cones turn 15 degrees a step, so the angle gives the number of steps run. Eight steps are
  // 120 degrees and a glow of 1 + 8 / 12 = 1.667.
  const float steps = std::round(cones->LocalEulerAngles().z / 15);
  EXPECT_GE(steps, 8);
  EXPECT_NEAR(glow->LocalScale().x, 1 + steps / 12, 1e-4f) << "One animation, swelling a twelfth a step from rest";
}

TEST(VibrateWhenTapped, HoldsEachNoiseValueForAPeriodAndFlipsItsSign) {
  // At a frequency of 10 a period lasts 0.1 s: 0.01 and 0.09 fall in period 0, and 0.15 in period
  // 1, which is odd.
  const float first = VibrateWhenTapped::RandomWithAlternatingSign(0.01f, 10);
  EXPECT_EQ(VibrateWhenTapped::RandomWithAlternatingSign(0.09f, 10), first);
  EXPECT_LE(first, 0) << "Even periods are negative";
  EXPECT_GE(VibrateWhenTapped::RandomWithAlternatingSign(0.15f, 10), 0);
}

}  // namespace
