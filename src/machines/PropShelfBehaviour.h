#pragma once

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "placement/VudizSurface.h"

/// A shelf of the paternoster shelves: it travels to its next slot along authored curves, swinging a little on the
/// way, and carries what stands on it.
class PropShelfBehaviour : public VudizSurface {
 public:
  AnimationCurve moveUpCurve, moveDownCurve;          ///< Progress 0 to 1 over seconds.
  AnimationCurve rotationUpCurve, rotationDownCurve;  ///< Degrees about z over seconds.

  void MoveTo(float height, float speedMod);
  void TeleportTo(float localHeight);
  bool IsMoving() const;

  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;

 private:
  float fromHeight = 0, targetHeight = 0;
  float moveEval = std::numeric_limits<float>::max();  ///< Seconds into the move; the largest float when still.
  float speedModifier = 1;
  float rotationRandomizer = 1;
  bool movingUp = false;
};
