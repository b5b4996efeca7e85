#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

/// Lifts the comet crater on a building from its bottom to its top, again and again, with a pause at each start.
class SpaceVudizBuildingAnimation : public Behaviour {
 public:
  Ref<Node> CometCrater;
  AnimationCurve cometCraterCurve{{0, 0}, {1, 1}};
  float cometCraterSpeed = 1;  ///< Of the percentage, per second.
  Ref<Node> cometCraterBottom, cometCraterTop;
  float cometCraterDelay = 0;  ///< Seconds.

  void AnimateCometCrater();

 protected:
  void Tick() override { AnimateCometCrater(); }

 private:
  float cometCraterPercent = 0;
  float cometCraterTimer = 0;  ///< Seconds.
};
