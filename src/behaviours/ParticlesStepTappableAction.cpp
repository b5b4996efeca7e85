/*
 * Passes a step switch's start and stop on to each listed particle system in turn; the list must
 * hold no empty entries.
 */
#include "behaviours/ParticlesStepTappableAction.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(ParticlesStepTappableAction, Behaviour, particlesToAffect);

void ParticlesStepTappableAction::DoAction() {
  for (Ref<ParticleSystem> particles : particlesToAffect) particles->Play();
}

void ParticlesStepTappableAction::StopAction() {
  for (Ref<ParticleSystem> particles : particlesToAffect) particles->Stop();
}
