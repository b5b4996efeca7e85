/*
 * Compares the particle count with the last late tick's and plays one sound when it has grown,
 * however many particles were added.
 */
#include "behaviours/ParticleEmitEvent.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(ParticleEmitEvent, Behaviour, EmitSound);

void ParticleEmitEvent::OnCreate() { pSys_ = GetComponent<ParticleSystem>(); }

void ParticleEmitEvent::OnEmit() {
  EmitSound.MyTransform = transform();
  EmitSound.Play();
}

void ParticleEmitEvent::LateTick() {
  int count = pSys_->ParticleCount();
  if (count > particleCount_) OnEmit();
  particleCount_ = count;
}
