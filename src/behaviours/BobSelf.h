#pragma once

#include "behaviours/BobBehaviour.h"

enum class DirectionY { None, Up, Down };

/// Rocks a transform about its parent's origin, and glides it back there when it stops.
class BobSelf : public BobBehaviour {
 public:
  DirectionY startBobDirection = DirectionY::Up;

 protected:
  void OnStartBob() override { bobTime_ = 0; }
  void OnStopBob() override;

 private:
  void LateTick() override;

  Vec2 localPosAtStop_;
  Vec2 delta_;
  float bobTime_ = 0;  ///< Since it started or stopped.
};
