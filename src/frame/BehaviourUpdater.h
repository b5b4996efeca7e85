#pragma once

#include "frame/CountedBehaviour.h"

/// Calls the managed hooks of the listed behaviours, in list order. Every scene holds one.
///
/// The lists outlive scenes and may hold duplicates. A behaviour appended during a pass is called in that pass.
class BehaviourUpdater : public Behaviour {
 public:
  static inline List<Ref<CountedBehaviour>> TickBehaviours;
  static inline List<Ref<CountedBehaviour>> LateTickBehaviours;
  static inline List<Ref<CountedBehaviour>> PhysicsTickBehaviours;

 private:
  void Tick() override;
  void LateTick() override;
  void PhysicsTick() override;
};
