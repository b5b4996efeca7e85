/*
 * Turns at a steady speed towards 3 degrees on either side; a full swing of 6 degrees takes 6 / 80
 * = 0.075 seconds.
 */
#include "behaviours/BeatSway.h"

DESCRIBE(BeatSway, Behaviour);

constexpr float kBeatTilt = 3;        // Degrees.
constexpr float kBeatTiltSpeed = 80;  // Degrees a second.

void BeatSway::Sway(bool left) { targetRotation_ = left ? -kBeatTilt : kBeatTilt; }

void BeatSway::Tick() {
  currentRotation_ = MoveTowards(currentRotation_, targetRotation_, Time::Delta() * kBeatTiltSpeed);
  transform()->SetLocalEulerAngles({0, 0, currentRotation_});
}
