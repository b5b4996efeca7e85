#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"

/// Sounds as its particle system emits.
class ParticleEmitEvent : public Behaviour {
 public:
  PlayRandomClip EmitSound;
};
