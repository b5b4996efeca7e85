/*
 * Plays the node's particle system on the first tick, then again whenever a random wait, counted
 * from the last start, has passed. Looping is turned off beforehand.
 */
#include "behaviours/RandomlyEmitParticles.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(RandomlyEmitParticles, Behaviour, RandomInterval);

void RandomlyEmitParticles::OnCreate() {
  particles_ = GetComponent<ParticleSystem>();
  particles_->Looping = false;
}

void RandomlyEmitParticles::Tick() {
  if (lastTimeEmitted_ > 0 && Time::Now() - lastTimeEmitted_ < currentWaitingTime_) return;
  particles_->Play();
  lastTimeEmitted_ = Time::Now();
  currentWaitingTime_ = Random::Float(RandomInterval.x, RandomInterval.y);
}
