/*
 * Keeps a star field and, once per interval, draws at random whether to emit a shooting star. The
 * chance grows with the field's area and its density setting. Editor validation finds the particle
 * systems and turns off the spawner's own emission, leaving it to explicit calls.
 */
#include "behaviours/ParticleStarfieldHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/ShowChance.h"

DESCRIBE_ENUM(ParticleStarfieldHelper::StarfieldType, Urban, Suburb, SmallTown, Countryside, Wilderness);
DESCRIBE(ParticleStarfieldHelper, Behaviour, density, shootingStarSpawner, particles);

constexpr float kStarsRunAhead = 100;  // Seconds.

void ParticleStarfieldHelper::OnEditorValidate() {
  particles = GetComponent<ParticleSystem>();
  if (App::IsPlaying()) StartRoutine(ResetParticles(particles));
  if (!shootingStarSpawner && transform()->ChildCount() > 0) {
    shootingStarSpawner = transform()->Child(0)->GetComponent<ParticleSystem>();
  }
  if (!shootingStarSpawner) return;
  shootingStarSpawner->RateOverTime = 0;
  shootingStarSpawner->RateOverDistance = 0;
  shootingStarSpawner->Bursts.Clear();
}

float ParticleStarfieldHelper::CalculateStarDensity() const {
  // A sky whose stars were never set has none to shoot.
  if (!particles) return 0;
  // A 20 by 10 field at Urban gives 200 * 0.05 = 10, hence a chance of 10 * 0.0005 = 0.005 per
  // attempt.
  return particles->ShapeScale.x * particles->ShapeScale.y * GetDensityMod();
}

void ParticleStarfieldHelper::SpawnShootingStar() {
  if (shootingStarSpawner) shootingStarSpawner->Emit(1);
}

Routine ParticleStarfieldHelper::ResetParticles(Ref<ParticleSystem> system) {
  system->Clear();
  co_await NextFrame();
  system->Simulate(kStarsRunAhead);
  co_await NextFrame();
  system->Play();
}

void ParticleStarfieldHelper::Tick() {
  shootingStarAttemptTimer_ += Time::Delta();
  if (shootingStarAttemptTimer_ < SHOOTING_STAR_ATTEMPT_INTERVAL) return;
  // Reset rather than reduced, so a long frame earns one attempt, not several.
  shootingStarAttemptTimer_ = 0;
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  // Kept in scope through the draw below, which then uses the sky's own stream.
  const auto aside = ShowChance::Aside(*chance_);
  if (Random::Value() <= CalculateStarDensity() * SHOOTING_STAR_BASE_CHANCE) SpawnShootingStar();
}
