/*
 * Sets a particle system's emission rates and limits by whether it is day. While active it is on
 * the updater's list, and each managed tick refreshes the continuous rates. Single particles come
 * from EmitParticle, with a cap and a random material, and GetNewNextTimeToEmit gives the time for
 * the next one.
 */
#include "behaviours/MistParticleController.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Extensions.h"
#include "presentation/sky/Sun.h"

DESCRIBE(MistParticleController::Settings, void, MaxParticles, SpawnDelayRange);
DESCRIBE(MistParticleController, ComponentContainer, particleMaterials, daytimeSettings, nighttimeSettings);

constexpr float kDayMistRate = 3, kNightMistRate = 6;  // Particles a second, and a unit moved.

// Particles of different materials would be drawn in separate batches, out of order.
void MistParticleController::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  if (particleMaterials.Count() <= 1) return;
  // Both settings are capped, since either may be in force when a particle is emitted.
  daytimeSettings.MaxParticles = nighttimeSettings.MaxParticles = 1;
  Log::Warning(
      "{}'s MistParticleController has multiple possible materials and will therefore be limited to one "
      "particle at a time to prevent visual bugs!",
      Extensions::HierarchyName(transform()));
}

void MistParticleController::OnCreate() {
  ComponentContainer::OnCreate();
  particleSystem_ = GetComponent<ParticleSystem>();
}

void MistParticleController::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void MistParticleController::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void MistParticleController::ManagedTick() {
  ComponentContainer::ManagedTick();
  float rate = Sun::IsDay() ? kDayMistRate : kNightMistRate;
  // The two rates add up: by day, a node moving 2 units a second emits 3 + 2 * 3 = 9 particles a
  // second.
  particleSystem_->RateOverTime = rate;
  particleSystem_->RateOverDistance = rate;
}

const MistParticleController::Settings& MistParticleController::GetCurrentSettings() const {
  return Sun::IsDay() ? daytimeSettings : nighttimeSettings;
}

float MistParticleController::GetNewNextTimeToEmit() const {
  // A point in game time, not a delay: at 100 seconds with a range of 2 to 4, it lies between 102
  // and 104.
  return Time::Now() + GetCurrentSettings().SpawnDelayRange.GetRandomValueInRange();
}

void MistParticleController::EmitParticle() {
  // The cap is set before emitting, so that this particle already falls under the present time of
  // day's limit.
  particleSystem_->MaxParticles = GetCurrentSettings().MaxParticles;
  particleSystem_->SetSharedMaterial(Extensions::GetRandom(particleMaterials));
  particleSystem_->Emit(1);
}
