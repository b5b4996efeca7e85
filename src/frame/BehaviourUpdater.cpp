#include "frame/BehaviourUpdater.h"

DESCRIBE(BehaviourUpdater, Behaviour);

static void RunManagedHook(List<Ref<CountedBehaviour>>& behaviours, void (CountedBehaviour::*hook)()) {
  bool sawDestroyed = false;
  for (int i = 0; i < behaviours.Count(); ++i) {
    if (CountedBehaviour* behaviour = behaviours[i].Get()) {
      Guarded([&] { (behaviour->*hook)(); });
    } else {
      sawDestroyed = true;
    }
  }
  if (sawDestroyed) behaviours.RemoveIf([](Ref<CountedBehaviour> behaviour) { return !behaviour; });
}

void BehaviourUpdater::Tick() { RunManagedHook(TickBehaviours, &CountedBehaviour::ManagedTick); }

void BehaviourUpdater::LateTick() { RunManagedHook(LateTickBehaviours, &CountedBehaviour::ManagedLateTick); }

void BehaviourUpdater::PhysicsTick() { RunManagedHook(PhysicsTickBehaviours, &CountedBehaviour::ManagedPhysicsTick); }
