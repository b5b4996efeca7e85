/*
 * Watches for the moments when a particle system starts and stops emitting, and acts once on each.
 */
#include "behaviours/FastForwardParticlesOnPlay.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(FastForwardParticlesOnPlay, Behaviour, fastForwardAmount, clearOnStop, includeChildren, particles);

void FastForwardParticlesOnPlay::LateTick() {
  Children children = includeChildren ? Children::With : Children::Without;
  if (!isPlaying_ && particles->IsEmitting()) {
    // Set at the start of a run so that the restart below happens once; otherwise every late tick
    // would rewind the system.
    isPlaying_ = true;
    particles->Simulate(fastForwardAmount, children, /*restart=*/true);
    particles->Play(children);
  } else if (isPlaying_ && !particles->IsEmitting()) {
    isPlaying_ = false;
    if (clearOnStop) particles->Clear(children);
  }
}
