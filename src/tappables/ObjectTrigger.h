#pragma once

#include "engine/Engine.h"

class CollisionArea;
namespace engine {
class ParticleSystem;
}

/// Plays particles while its area touches that of another trigger of its kind.
class ObjectTrigger : public Behaviour {
 public:
  enum class IDEnum { Ouija, Ice };

  static inline List<Ref<ObjectTrigger>> AllTriggers;  ///< The active ones.

  IDEnum ID = IDEnum::Ouija;
  Ref<CollisionArea> TriggerArea;
  Ref<ParticleSystem> onTriggerParticles;

  List<Ref<ObjectTrigger>> CurrentTriggersTouched;  ///< Kept by those triggers, so it can lag by a frame.

  /// Asks only the first other trigger of its kind.
  bool IsTouchingTriggerArea() const;

 protected:
  void OnActivate() override { AllTriggers.Add(this); }
  void OnDeactivate() override { AllTriggers.Remove(this); }
  void OnDestroyed() override;
  void Tick() override;

 private:
  bool emittingParticles_ = false;
};
