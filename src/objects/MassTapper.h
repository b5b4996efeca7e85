#pragma once

#include "objects/KeloComponent.h"

class CollisionArea;
class TappableObject;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// The part that makes an item dig: it taps each planter that it is held over for long enough.
class MassTapper : public KeloComponent {
 public:
  bool Enabled = false;
  float TapTime = 1;  ///< Seconds.
  Ref<CollisionArea> TapperArea;
  List<Ref<ParticleSystem>> PreTapParticles;  ///< It digs as many planters at once as there are of these.
  List<Ref<ParticleSystem>> OnTapParticles;

  void OnCreate(Ref<ComponentContainer> container) override;
  void LateTick();
  /// What `LateTick` reads, for its owner to ask for ahead of it.
  const void* LateTickData() const { return &trackedTappables; }
  void OnHold();
  void OnRelease();
  void OnHoldTouch(const VTouch&, bool /*inside*/) { OnHold(); }
  void OnReleaseTouch(const VTouch&, bool /*inside*/) { OnRelease(); }

 private:
  struct TrackedTappable {
    Ref<TappableObject> Tappable;
    float TimeHoldStart = 0;
    Ref<ParticleSystem> PreTapParticles;
  };

  bool IsOver(const TappableObject& tappable) const;
  Routine DoTaps();
  void StopEffect(Ref<ParticleSystem> effect);
  Routine PutEffectAway(Ref<ParticleSystem> effect);

  Ref<ComponentContainer> owner_;
  Routine tapRoutine_;
  List<TrackedTappable> trackedTappables;
  List<Ref<TappableObject>> previouslyTappedTappables;
};
