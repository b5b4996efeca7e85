#pragma once

#include "behaviours/StepTappableAction.h"
#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Particles that a step switch starts and stops.
class ParticlesStepTappableAction : public Behaviour, public StepTappableAction {
 public:
  List<Ref<ParticleSystem>> particlesToAffect;

  void DoAction() override;
  void StopAction() override;
};
