#pragma once

#include "engine/Engine.h"

class EffectObject;
class VudizSurface;

/// Now and then puts a little effect over each character, and perhaps each pet, that is in the water.
class ApplyParticlesToCharacterInWater : public Behaviour {
 public:
  Ref<VudizSurface> waterSurface;
  Ref<Node> particleTemplate;
  Ref<EffectObject> buttonObject;  ///< When there is one, only while it is switched on.
  bool affectPets = false;
  float particleSpawnInterval = 5;  ///< Seconds.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void SpawnOverBathers() const;

  float timer_ = 0;
  float leftX_ = 0, rightX_ = 0;  ///< Of the water, in the world.
};
