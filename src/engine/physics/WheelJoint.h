#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// Turns its node about its own origin, as a wheel on a fixed axle whose motor always has its way.
class WheelJoint : public Behaviour {
 public:
  float MotorSpeed = 0;  ///< Degrees a second, clockwise.

 private:
  void Tick() override;
};

}  // namespace engine
