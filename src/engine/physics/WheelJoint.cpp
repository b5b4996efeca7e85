/*
 * Each tick takes the motor's degrees for that frame off the node's local z angle.
 */
#include "engine/physics/WheelJoint.h"

namespace engine {

DESCRIBE(WheelJoint, Behaviour, MotorSpeed);

void WheelJoint::Tick() {
  if (MotorSpeed != 0) node()->SetLocalEulerAngles(node()->LocalEulerAngles() - Vec3(0, 0, MotorSpeed * Time::Delta()));
}

}  // namespace engine
