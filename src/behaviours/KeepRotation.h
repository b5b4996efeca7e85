#pragma once

#include "engine/Engine.h"

/// Holds its node at one rotation, however its parents turn.
class KeepRotation : public Behaviour {
 public:
  Vec3 Rotation;               ///< Euler angles.
  bool VudizRotation = false;  ///< In the world, rather than in its parent.

 private:
  void LateTick() override;
};
