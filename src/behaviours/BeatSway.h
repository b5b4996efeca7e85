#pragma once

#include "engine/Engine.h"

/// Tilts its node to the side that it is told, beat by beat.
class BeatSway : public Behaviour {
 public:
  void Sway(bool left);

 private:
  void Tick() override;

  float targetRotation_ = 0, currentRotation_ = 0;
};
