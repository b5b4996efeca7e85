#pragma once

#include "tappables/MoveToDestinationAnimator.h"

/// A belt that carries things through a scanner, whose warning light blinks while anything is inside.
class XRayConveyorBelt : public MoveToDestinationAnimator {
 public:
  float WarningLightBlinkRate = 0.5f;  ///< Seconds between two toggles of the light.
  Ref<Node> WarningLightOverlay;
  float WarningLightSwitchedAt = 0;  ///< Game time of the last toggle.
  bool IsXRayScannerActive = false;  ///< Something being carried is inside the scanner.

  void ManagedTick() override;

 protected:
  void OnObjectsInsideTriggerAreaChanged(int numOfObjects) override;
};
