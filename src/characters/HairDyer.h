#pragma once

#include "objects/KeloComponent.h"

namespace engine {
class ParticleSystem;
}
class CollisionArea;
class HairSpot;

/// The part that colours the hair that its item is held still over.
class HairDyer : public KeloComponent {
 public:
  static constexpr float LOCKTIME = 0.5f;        ///< Seconds after a dye in which no other shows its effects.
  static constexpr float TIME_TO_CLEAN_DYE = 2;  ///< Seconds under running water.

  bool Enabled = false;
  Ref<CollisionArea> HairDetectionArea;
  Color DyeColor = Color::White();
  float timeToDye = 0.5f;                 ///< Seconds.
  bool IsActualDye = true;                ///< Otherwise it washes out.
  Ref<ParticleSystem> OnChangeParticles;  ///< A template.

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void OnHold();
  void Tick(float deltaTime);
  void OnDestroyed();

 private:
  void Dye(Ref<HairSpot> hair);

  static inline Ref<HairDyer> curActiveDye_;
  Ref<HairSpot> lastHairTouched_;
  float firstTouchTime_ = 0;
  float activeTime_ = 0;
};
