/*
 * Swings a part like a damped pendulum: the ride's velocity pushes it, a spring pulls it upright
 * and drag calms it.
 */
#include "rides/AmusementParkRollercoasterCar.h"

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"

DESCRIBE(AmusementParkRollercoasterCar, Behaviour, movingPart, springMultiplier, speedForceMultiplier, dragAngularSpeed,
         clampAngularSpeed);

namespace {

constexpr float kMostPush = 30;

}  // namespace

void AmusementParkRollercoasterCar::Tick() {
  if (!movingPart) return;
  using Kelo::Utils::MathUtils::NormalizeAngle;
  const float dt = Time::Delta();
  // The spring works on the lean within the car, the push on the part's direction in the world.
  const float lean = NormalizeAngle(movingPart->LocalEulerAngles().z);
  const float heading = NormalizeAngle(movingPart->EulerAngles().z) * kDegToRad;
  const float push = Clamp(Dot(Vec2{std::cos(heading), std::sin(heading)}, speed), -kMostPush, kMostPush);
  angularSpeed += (push * speedForceMultiplier - std::sin(lean * kDegToRad) * springMultiplier) * dt;
  // Independent of the frame rate: a drag of 0.9 leaves a tenth after one second, however many
  // frames it had.
  angularSpeed *= std::pow(1 - dragAngularSpeed, dt);
  angularSpeed = Clamp(angularSpeed, -clampAngularSpeed, clampAngularSpeed);
  CSTransform::SetLocalEulerAngleZ(movingPart, lean + angularSpeed * dt);
}
