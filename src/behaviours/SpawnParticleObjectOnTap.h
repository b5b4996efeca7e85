#pragma once

#include "engine/Engine.h"

class EffectObject;

/// Spawns a puff of particles whenever a prop is tapped, and perhaps when it is switched off.
class SpawnParticleObjectOnTap : public Behaviour {
 public:
  Ref<Node> particleTemplate;
  Ref<Node> spawnTransform;  ///< Where, and under what; by default at its own place, at the top of the scene.
  Ref<EffectObject> button;
  bool spawnOnTappableTurnOf = false;
  bool spawnOnRemoteTap = false;  ///< Also when another object switches it off.

  void Spawn();
  void SpawnParticle() { Spawn(); }
  void SpawnParticle(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
