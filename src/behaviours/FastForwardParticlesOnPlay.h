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

 protected:
  /// Put away, its system stops and loses its particles unseen: it starts as if it had run for a while again.
  void OnDeactivate() override { isPlaying_ = false; }

 private:
  void LateTick() override;

  bool isPlaying_ = false;
};
