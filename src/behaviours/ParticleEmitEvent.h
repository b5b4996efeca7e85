#pragma once

#include "presentation/sound/PlayRandomClip.h"

namespace engine {
class ParticleSystem;
}

/// Sounds whenever its particle system emits.
class ParticleEmitEvent : public Behaviour {
 public:
  PlayRandomClip EmitSound;

  void OnEmit();

 protected:
  void OnCreate() override;

 private:
  void LateTick() override;

  Ref<ParticleSystem> pSys_;
  int particleCount_ = 0;  ///< At the last late tick.
};
