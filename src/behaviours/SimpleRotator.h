#pragma once

#include "engine/Engine.h"

/// Spins its node about z, at a speed chosen once at random.
class SimpleRotator : public Behaviour {
 public:
  float minRandomSpeed = -50, maxRandomSpeed = 50;  ///< Degrees a second.

 protected:
  /// A fixed speed draws no number, and leaves the game's random sequence as it was.
  void OnFirstFrame() override {
    rotationVelocity_ =
        minRandomSpeed == maxRandomSpeed ? minRandomSpeed : Random::Float(minRandomSpeed, maxRandomSpeed);
  }

 private:
  void Tick() override { transform()->Rotate({0, 0, rotationVelocity_ * Time::Delta()}); }

  float rotationVelocity_ = 0;
};
