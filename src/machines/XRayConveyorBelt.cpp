/*
 * Blinks an overlay from the tick while the trigger area reports at least one object.
 */
#include "machines/XRayConveyorBelt.h"

DESCRIBE(XRayConveyorBelt, MoveToDestinationAnimator, WarningLightBlinkRate, WarningLightOverlay,
         WarningLightSwitchedAt, IsXRayScannerActive);

void XRayConveyorBelt::OnObjectsInsideTriggerAreaChanged(int numOfObjects) { IsXRayScannerActive = numOfObjects > 0; }

void XRayConveyorBelt::ManagedTick() {
  MoveToDestinationAnimator::ManagedTick();
  if (!WarningLightOverlay) return;
  if (!IsXRayScannerActive) {
    // The toggle time is left alone, so after a pause longer than the blink rate the light comes
    // on at the first active tick.
    WarningLightOverlay->SetActive(false);
    return;
  }
  if (Time::Now() - WarningLightSwitchedAt <= WarningLightBlinkRate) return;
  WarningLightOverlay->SetActive(!WarningLightOverlay->IsActiveSelf());
  WarningLightSwitchedAt = Time::Now();
}
