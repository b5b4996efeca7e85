/*
 * Rewrites fixed Euler angles every late tick, replacing turns made earlier in the frame.
 */
#include "behaviours/KeepRotation.h"

DESCRIBE(KeepRotation, Behaviour, Rotation, VudizRotation);

void KeepRotation::LateTick() {
  if (VudizRotation) {
    transform()->SetEulerAngles(Rotation);
  } else {
    transform()->SetLocalEulerAngles(Rotation);
  }
}
