#pragma once

#include "frame/RangeFloat.h"
#include "objects/ComponentContainer.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

/// Mist that thickens at night.
class MistParticleController : public ComponentContainer {
 public:
  struct Settings {
    int MaxParticles = 0;
    RangeFloat SpawnDelayRange;  ///< Seconds.
  };

  List<Ref<Material>> particleMaterials;  ///< With more than one, only one particle shows at a time.
  Settings daytimeSettings, nighttimeSettings;

  const Settings& GetCurrentSettings() const;
  float GetNewNextTimeToEmit() const;
  void EmitParticle();

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;

 private:
  Ref<ParticleSystem> particleSystem_;
};
