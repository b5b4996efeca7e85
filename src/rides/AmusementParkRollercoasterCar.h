#pragma once

#include "engine/Engine.h"

/// The swinging part of a ride's car or seat: it leans with the velocity that its ride hands it, and springs back.
class AmusementParkRollercoasterCar : public Behaviour {
 public:
  Ref<Node> movingPart;
  float springMultiplier = 5000;  ///< Pull back to upright.
  float speedForceMultiplier = 1;
  float dragAngularSpeed = 0.9f;  ///< Share of the angular speed lost in a second.
  float clampAngularSpeed = 40;   ///< Degrees a second.

  Vec2 speed;  ///< The car's velocity, set every frame by its ride.
  float angularSpeed = 0;

  void UpdateSpeedVector(Vec2 newSpeed) { speed = newSpeed; }

 private:
  void Tick() override;
};
