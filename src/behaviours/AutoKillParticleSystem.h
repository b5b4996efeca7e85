#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Destroys a one-shot effect when it has finished, or is switched off.
class AutoKillParticleSystem : public Behaviour {
 public:
  Ref<Node> KillThisInstead;

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override { Kill(); }

 private:
  void Tick() override;
  void Kill() { Destroy(KillThisInstead ? KillThisInstead : node()); }

  Ref<ParticleSystem> particleSystem_;
};
