#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Starts a particle system as if it had been running for a while, whenever it starts to emit.
class FastForwardParticlesOnPlay : public Behaviour {
 public:
  float fastForwardAmount = 0;  ///< Seconds.
  bool clearOnStop = false;     ///< Its particles vanish when it stops, rather than running out.
  bool includeChildren = false;
  Ref<ParticleSystem> particles;

 private:
  void LateTick() override;

  bool isPlaying_ = false;
};
