#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Keeps every particle of its system in the depth plane of its node.
class ParticleLockZ : public Behaviour {
 public:
  void OnBeforeObjectRender() override;

 private:
  Ref<ParticleSystem> particleSystem_;
};
