#pragma once

#include "objects/ComponentContainer.h"

class Container;
class CropGrower;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A harvester: it picks the ripe crops that it is held over for long enough.
class CropCollector : public ComponentContainer {
 public:
  bool JustCollectThePlant = false;  ///< The produce falls to the ground, not into `CollectContainer`.
  float CollectTime = 1;             ///< Seconds.
  Ref<TouchInputParser> ownerTouchParser;
  Ref<CollisionArea> CollectArea;
  Ref<Container> CollectContainer;
  List<Ref<ParticleSystem>> PreCollectParticles;  ///< It marks as many crops at once as there are of these.
  List<Ref<ParticleSystem>> OnCollectParticles;

  void OnActivate() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;

  void OnHold();
  void OnRelease();
  void OnHoldTouch(const VTouch&, bool /*inside*/) { OnHold(); }
  void OnReleaseTouch(const VTouch&, bool /*inside*/) { OnRelease(); }

 private:
  struct TrackedCrop {
    Ref<CropGrower> Crop;
    float TimeHoldStart = 0;
    Ref<ParticleSystem> PreCollectParticles;
  };

  bool HasRoom(bool forceNoShake) const;
  void Unmark(int index);
  Routine _Collect();
  void Pluck(const CropGrower& crop) const;
  /// The first of the pool that is not playing, played; none when all are.
  static Ref<ParticleSystem> GetParticlesForGrower(const List<Ref<ParticleSystem>>& pool);
  void RemoveParticlesFromGrower(Ref<ParticleSystem> effect);
  Routine _StopAfterParticleEmission(Ref<ParticleSystem> effect);
  void InactivateParticles(Ref<ParticleSystem> effect) const;

  List<TrackedCrop> trackedCrops_;
  Routine collectRoutine_;
};
