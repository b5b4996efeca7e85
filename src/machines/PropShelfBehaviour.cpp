/*
 * Moves a shelf by playing a height curve and a swing curve against one clock, moveEval. MoveTo
 * resets the clock and ManagedTick advances it until both curves have ended; TeleportTo sets the
 * height at once and ends a move under way.
 */
#include "machines/PropShelfBehaviour.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"

DESCRIBE(PropShelfBehaviour, VudizSurface, moveUpCurve, moveDownCurve, rotationUpCurve, rotationDownCurve);

constexpr float kLeastSwing = 0.8f, kMostSwing = 1.2f;

void PropShelfBehaviour::OnActivate() {
  VudizSurface::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void PropShelfBehaviour::OnDeactivate() {
  VudizSurface::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void PropShelfBehaviour::MoveTo(float height, float speedMod) {
  const float current = transform()->LocalPosition().y;
  movingUp = current < height;
  // Starting from the present height lets a new move take over from an unfinished one.
  fromHeight = current;
  targetHeight = height;
  moveEval = 0;
  speedModifier = speedMod;
  rotationRandomizer = Random::Float(kLeastSwing, kMostSwing);
}

void PropShelfBehaviour::TeleportTo(float localHeight) {
  CSTransform::SetLocalY(transform(), localHeight);
  // No curve ends later than the largest float, so IsMoving turns false.
  moveEval = std::numeric_limits<float>::max();
}

bool PropShelfBehaviour::IsMoving() const {
  const AnimationCurve& move = movingUp ? moveUpCurve : moveDownCurve;
  const AnimationCurve& rotation = movingUp ? rotationUpCurve : rotationDownCurve;
  return moveEval < std::max(move.EndTime(), rotation.EndTime());
}

void PropShelfBehaviour::ManagedTick() {
  if (!IsMoving()) return;
  // The modifier scales the curve's time: at 0.8, a one-second curve takes 1.25 seconds. IsMoving
  // was asked before this step, so the last step reaches the end of both curves.
  moveEval += Time::Delta() * speedModifier;
  const AnimationCurve& move = movingUp ? moveUpCurve : moveDownCurve;
  const AnimationCurve& rotation = movingUp ? rotationUpCurve : rotationDownCurve;
  // Unclamped, so that a curve may overshoot its slot and settle back.
  CSTransform::SetLocalY(transform(), fromHeight + (targetHeight - fromHeight) * move.Evaluate(moveEval));
  CSTransform::SetLocalEulerAngleZ(transform(), rotation.Evaluate(moveEval) * rotationRandomizer);
}
