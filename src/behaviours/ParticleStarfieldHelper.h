#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// A sky of stars, and now and then one shooting star: more of them the wilder the place.
class ParticleStarfieldHelper : public Behaviour {
 public:
  /// Density in percent.
  enum class StarfieldType { Urban = 5, Suburb = 10, SmallTown = 30, Countryside = 60, Wilderness = 100 };

  static constexpr float SHOOTING_STAR_ATTEMPT_INTERVAL = 1.0f;  ///< Seconds.
  static constexpr float SHOOTING_STAR_BASE_CHANCE = 0.0005f;    ///< Per attempt, and square unit of full sky.
  static constexpr float STARFIELD_BASE_DENSITY = 1.0f;
  static constexpr float STAR_LIFETIME = 10.0f;  ///< Seconds.

  StarfieldType density = StarfieldType::Urban;
  Ref<ParticleSystem> shootingStarSpawner;  ///< By default the first child's; it emits only when asked.
  Ref<ParticleSystem> particles;            ///< The stars; by default its own.

  float CalculateStarDensity() const;
  float GetDensityMod() const { return static_cast<float>(density) / 100; }
  bool HasShootingStarEmitter() const { return static_cast<bool>(shootingStarSpawner); }
  void SpawnShootingStar();
  /// Starts the system as if it had shone for long.
  Routine ResetParticles(Ref<ParticleSystem> system);

 protected:
  void OnEditorValidate() override;

 private:
  void Tick() override;

  float shootingStarAttemptTimer_ = 0;
  std::optional<uint64_t> chance_;  ///< The sky's own: its shooting stars are for show, and move no other draw.
};
