#pragma once

#include "engine/Engine.h"
#include "presentation/sound/AudioParameters.h"

namespace engine {
class ParticleSystem;
}
class DragRotator;

/// Bursts of particles, with a sound, that come the faster the faster the globe spins.
class SeasonalStartScreenRotatorParticleSpawner : public Behaviour {
 public:
  static constexpr float SPEED_TO_BURST_CHANCE_MODIFIER = 0.0085f;  ///< Bursts a second for each degree a second.
  static constexpr float MAX_RATE_PER_SECOND = 4.5f;

  List<Ref<ParticleSystem>> particles;
  Ref<DragRotator> rotator;
  AudioParameters audioParams;

 private:
  void Tick() override;
  void PlayBurstSound(Ref<ParticleSystem> particleSystem);

  float lastSoundTime = 0;  ///< Game seconds.
};
