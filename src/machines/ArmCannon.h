#pragma once

#include "engine/Engine.h"

class Hand;
class Item;
namespace engine {
class ParticleSystem;
}

/// A cannon worn on the arm: tapped in a character's hand, the arm goes up, it fires, and the arm comes down again.
class ArmCannon : public Behaviour {
 public:
  Ref<Item> owner;
  Ref<ParticleSystem> shootParticles;
  float shootDelay = 0.25f;           ///< Seconds from raising the arm to the shot.
  float rotateBackDelay = 1;          ///< Seconds from the shot to lowering the arm.
  float leftArmAngleOverride = 115;   ///< Degrees.
  float rightArmAngleOverride = 245;  ///< Degrees.

  Ref<Hand> HeldBy() const { return heldBy; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void ShootCannon();
  Routine Shoot();

  Ref<Hand> heldBy;
};
