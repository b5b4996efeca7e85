/*
 * Swings the node leg by leg: each tick advances the progress and turns the node along the curve,
 * and Turn swaps the target once the curve reaches 1. The first leg runs from the node's own angle
 * to the first target.
 */
#include "behaviours/PingPongRotator.h"

#include "frame/CSTransform.h"
#include "frame/MathUtils.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(PingPongRotator, Behaviour, targetAngle1, targetAngle2, duration, animationCurve, turnSfx1, turnSfx2);

namespace {

bool HasSound(const AudioParameters& sound) { return sound.Clip || !sound.AudioClipPath.empty(); }

}  // namespace

void PingPongRotator::OnActivate() {
  prevTargetAngle_ = transform()->LocalEulerAngles().z;
  currentTargetAngle_ = targetAngle1;
}

// A curve that overshoots 1 swings past the angle before it turns.
void PingPongRotator::Tick() {
  progress_ = Clamp01(progress_ + Time::Delta() / duration);
  float curve = animationCurve.Evaluate(progress_);
  CSTransform::SetLocalEulerAngleZ(
      transform(), Kelo::Utils::MathUtils::LerpAngleUnclamped(prevTargetAngle_, currentTargetAngle_, curve));
  // The curve decides, not the progress, so a leg may end before its full duration.
  if (curve >= 1) Turn();
}

void PingPongRotator::Turn() {
  // Reads the direction of the leg just ended, so it must come before the flag is updated below.
  currentTargetAngle_ = isMovingForward_ ? targetAngle2 : targetAngle1;
  // Starting from the angle actually reached avoids a jump.
  prevTargetAngle_ = transform()->LocalEulerAngles().z;
  progress_ = 0;
  isMovingForward_ = currentTargetAngle_ == targetAngle1;
  if (!HasSound(turnSfx1) || !HasSound(turnSfx2)) return;
  const AudioParameters& sound = currentTargetAngle_ == targetAngle1 ? turnSfx1 : turnSfx2;
  AudioManager::Play(AudioParams::CreateForEmitter(transform(), sound), /*allowDuplicates=*/true);
}
