#pragma once

#include "engine/animation/AnimationCurve.h"

/// The animated cloud-village building of the map: a gondola shuttling between two ends with a pause at each, and a
/// wheel that turns with its carts upright.
class CloudVillageBuildingAnimation : public Behaviour {
 public:
  Ref<Node> FerrisWheel;
  List<Ref<Node>> FerrisWheelCarts;
  float FerrisWheelSpeed = 0;  ///< Degrees a second.
  Ref<Node> Gondola;
  AnimationCurve GondolaAnimation;  ///< 0 to 1 between the ends, over a trip.
  float GondolaSpeed = 0;           ///< Of a trip, a second.
  Ref<Node> GondolaLeft, GondolaRight;
  float GondolaEndPointWaitTime = 1.5f;  ///< Seconds.

 private:
  void Tick() override;
  void MoveGondola();
  void TurnWheel();

  int direction = 1;  ///< 1 from left to right.
  float progress = 0;
  float waitTimer = 0;
};
