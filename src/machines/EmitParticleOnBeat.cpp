/*
 * Listens to the music's beats while active and emits a single particle on each chosen beat,
 * provided the particle system is already playing and emitting.
 */
#include "machines/EmitParticleOnBeat.h"

#include "engine/particles/ParticleSystem.h"
#include "presentation/sound/MusicBeats.h"

DESCRIBE(EmitParticleOnBeat, Behaviour, mapMusic, everyNthBeat, particleSystem);

void EmitParticleOnBeat::OnEditorValidate() {
  if (!particleSystem) particleSystem = GetComponent<ParticleSystem>();
}

void EmitParticleOnBeat::OnActivate() {
  if (!particleSystem) particleSystem = GetComponent<ParticleSystem>();
  if (mapMusic) mapMusic->AddListener(this);
}

void EmitParticleOnBeat::OnDeactivate() {
  if (mapMusic) mapMusic->RemoveListener(this);
}

void EmitParticleOnBeat::Beat(int beatCount) {
  // Zero must be ruled out before the remainder is taken. With everyNthBeat at 4, beats 4, 8 and
  // 12 pass.
  if (everyNthBeat <= 0 || beatCount % everyNthBeat != 0 || !particleSystem) return;
  if (particleSystem->IsEmitting() && particleSystem->IsPlaying()) particleSystem->Emit(1);
}
