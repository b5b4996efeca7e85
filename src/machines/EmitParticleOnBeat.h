#pragma once

#include "engine/Engine.h"
#include "presentation/sound/IBeatListener.h"

class MusicBeats;
namespace engine {
class ParticleSystem;
}

/// Puffs one particle out on every nth beat of the music.
class EmitParticleOnBeat : public Behaviour, public IBeatListener {
 public:
  Ref<MusicBeats> mapMusic;
  int everyNthBeat = 1;
  Ref<ParticleSystem> particleSystem;  ///< By default the one on its node.

  void Beat(int beatCount) override;

 protected:
  void OnEditorValidate() override;
  void OnActivate() override;
  void OnDeactivate() override;
};
