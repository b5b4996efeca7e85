#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Sweeps the start colour of the particle system on its node through the hues.
class RainbowParticles : public Behaviour {
 public:
  float Speed = 20;  ///< In 0..255 units every tenth of a second.

  void SetColor(float r, float g, float b);

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Routine Rainbow();
  /// Moves one of red, green and blue (0 to 2) to its end.
  Routine Leg(int channel, bool rising);

  Ref<ParticleSystem> particleSys_;
  Routine enumerator_;
  float r_ = 255, g_ = 0, b_ = 255;
};
