#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "tappables/TappableObject.h"

class Item;
class TouchInputParser;
class VudizSurface;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// The washing hood of a dish rack. Tapped while up, it slides down over the rack and shakes while it washes;
/// tapped again, it makes everything on the rack shimmer, and rises.
class DishWasher : public ComponentContainer {
 public:
  static constexpr float SHAKE_INTERVAL = 0.05f;  ///< Seconds from one shake goal to the next.
  static constexpr float OPEN_Y = 2.44f;          ///< The raised hood's local y.
  static constexpr float CLOSED_Y = 0.18f;        ///< The lowered hood's.

  TappableObject Tappable;  ///< Off while the hood is up, on while it washes.
  Ref<VudizSurface> Contents;
  float CloseTime = 0.6f;  ///< Seconds of one hood move; above 0.
  Ref<ParticleSystem> ItemShimmerParticles;
  PlayRandomClip ShimmerSound;

  bool IsShaking() const { return shaking_; }

  /// Puts the washer back, open and at rest, before it is saved.
  void OnWillSaveVudiz();

  void ManagedTick() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void SyncLoadStateWhenInstantiated() override;

 private:
  void OnRelease(const VTouch& touch, bool inside);
  Routine TurnOn();
  Routine TurnOff();
  Routine MoveIt(float targetY);
  Routine LerpLocalPosition(Vec3 target);
  void SetNewGoals();
  void SpawnShimmerParticles(Ref<ComponentContainer> container);
  void SpawnShimmerParticlesInHierarchy(Ref<Item> item);

  Ref<TouchInputParser> touchParser_;
  bool shaking_ = false;
  float shakeTime_ = 0;
  Vec3 shakeStartPos_, goalPos_;
  float startAng_ = 0, goalAng_ = 0;
};
