#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Draws the particles of its system towards a node.
class ParticlesMoveToTarget : public Behaviour {
 public:
  Ref<Node> targetTransform;
  float Strength = 1;                                ///< Units a second.
  bool LockX = false, LockY = false, LockZ = false;  ///< Those axes keep their own speed.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Ref<ParticleSystem> particleSystem_;
};
