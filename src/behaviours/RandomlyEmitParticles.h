#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Plays its particle system again and again, after a random wait each time.
class RandomlyEmitParticles : public Behaviour {
 public:
  Vec2 RandomInterval;  ///< The shortest and longest wait, in seconds.

 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  Ref<ParticleSystem> particles_;
  float currentWaitingTime_ = 0;
  float lastTimeEmitted_ = 0;  ///< Game time; 0 before the first.
};
