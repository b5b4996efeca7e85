#pragma once

#include "behaviours/Blinking.h"
#include "objects/ComponentContainer.h"

/// The sun or the moon: it blinks, turns its rays, and stays upright while the sky turns.
class CelestialBody : public ComponentContainer {
 public:
  Ref<Node> Rays1, Rays2;
  float RotationSpeed1 = -2.5f;  ///< Degrees a second.
  float RotationSpeed2 = 2.5f;
  Blinking BlinkBehaviour;

  void InitAnimation();
  void PauseAnimation() { SetShining(false); }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void ManagedPhysicsTick() override;

 private:
  void SetShining(bool shining);
  static void RotateRays(float delta, Ref<Node> rays, float rotationSpeed);

  bool isActive = false;
};
