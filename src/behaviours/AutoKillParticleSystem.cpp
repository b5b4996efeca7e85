/*
 * Checks each tick whether a particle system is finished, and then destroys its node or the one
 * named instead.
 */
#include "behaviours/AutoKillParticleSystem.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(AutoKillParticleSystem, Behaviour, KillThisInstead);

void AutoKillParticleSystem::OnFirstFrame() {
  particleSystem_ = GetComponent<ParticleSystem>();
  if (NodeName().find("SimplePoof") != std::string::npos) {
    Log::Warning("{} may be a redundant particle system! Contact your local Velmar for further information! D:",
                 NodeName());
  }
}

void AutoKillParticleSystem::Tick() {
  // Emission may end while particles still fly, so both must be over, children included.
  if (particleSystem_ && !particleSystem_->IsPlaying() && !particleSystem_->IsAlive(Children::With)) Kill();
}
