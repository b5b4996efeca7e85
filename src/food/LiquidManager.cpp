/*
 * Describes the manager's settings and withdraws the shared instance on destruction.
 */
#include "food/LiquidManager.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(LiquidManager::MinMax, void, Min, Max);
DESCRIBE(LiquidManager, CountedBehaviour, SmokeParticles, SmokeReaction, FizzParticles, FizzReaction, FoamParticles,
         FoamReaction, IceParticles, EmissionFlux, GravityFlux, SizeFlux, ViziFlux);

void LiquidManager::OnDestroyed() {
  // A newer manager may have taken the slot in OnCreate, and it must stay registered when an older
  // one goes.
  if (instance_ == Ref<LiquidManager>(this)) instance_ = {};
  CountedBehaviour::OnDestroyed();
}
