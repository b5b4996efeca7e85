#pragma once

#include "engine/Engine.h"

class EffectObject;
namespace engine {
class ParticleSystem;
}

/// Spawns timed particle effects during the moves of an effect object's mover.
class ObjectMoverParticleExtention : public Behaviour {
 public:
  struct ParticleWithDelay {
    Ref<ParticleSystem> Particle;  ///< A template.
    Ref<Node> PositionTransform;
    float Delay = 0;  ///< Seconds from the start of the move.

    bool Spawned = false;
  };

  List<ParticleWithDelay> particlesMove, particlesMoveBack;
  Ref<EffectObject> effectObject;

 protected:
  void OnEditorValidate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void ParticlesMoveStart() { Start(particlesMove, moving_); }
  void ParticlesMoveBackStart() { Start(particlesMoveBack, movingBack_); }
  void ParticlesMoveStop() { moving_ = false; }
  void ParticlesMoveBackStop() { movingBack_ = false; }
  void Start(List<ParticleWithDelay>& effects, bool& running);
  void SpawnDue(List<ParticleWithDelay>& effects);

  float timer_ = 0;
  bool moving_ = false, movingBack_ = false;
};
