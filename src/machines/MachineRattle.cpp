/*
 * Moves the shaking part of a machine by straight slides between timed goals. A step adds the
 * frame's time, picks a new random goal for each interval that has passed, then places the part
 * between the centre and that goal. The needle works alike, but swaps its two ends at each stroke.
 */
#include "machines/MachineRattle.h"

#include "frame/CSTransform.h"

constexpr float kRattleReach = 0.05f;   ///< Units.
constexpr float kRattleDegrees = 2.5f;  ///< Either way.
constexpr float kNeedleNear = 0.01f;

void MachineRattle::SetNewGoals() {
  const Vec2 offset = Random::InsideUnitCircle() * kRattleReach;
  goalPos = centre + Vec3{offset.x, offset.y, 0};
  goalAng = startAng + Random::Float(-kRattleDegrees, kRattleDegrees);
}

void MachineRattle::Step(Ref<Node> shaken, float interval, float deltaTime) {
  shakeTime += deltaTime;
  // Time beyond the interval is carried over, so the rhythm doesn't depend on the frame rate. An
  // interval of 0 picks no goals and holds the part at the present one.
  while (interval > 0 && shakeTime >= interval) {
    shakeTime -= interval;
    SetNewGoals();
  }
  if (!shaken) return;
  const float t = interval > 0 ? std::min(shakeTime / interval, 1.f) : 1.f;
  const Vec3 at = Lerp(centre, goalPos, t);
  CSTransform::SetLocalXAndY(shaken, at.x, at.y);
  CSTransform::SetLocalEulerAngleZ(shaken, LerpUnclamped(startAng, goalAng, t));
}

void MachineRattle::Rest(Ref<Node> shaken, Vec3 rest) const {
  if (!shaken) return;
  shaken->SetLocalPosition(rest);
  CSTransform::SetLocalEulerAngleZ(shaken, startAng);
}

void SewingNeedle::Step(Ref<Node> needle, float strokeTime, float deltaTime) {
  if (currentNeedleLerpValue > strokeTime) {
    currentNeedleLerpValue = 0;
    // The first stroke starts at 0; later ones run between -0.2 and 0.1.
    const bool wasDown = std::abs(needleTo - NEEDLE_DOWN_POSITION) <= kNeedleNear;
    needleFrom = wasDown ? NEEDLE_DOWN_POSITION : NEEDLE_UP_POSITION;
    needleTo = wasDown ? NEEDLE_UP_POSITION : NEEDLE_DOWN_POSITION;
  }
  currentNeedleLerpValue += deltaTime;
  const float t = strokeTime > 0 ? Clamp01(currentNeedleLerpValue / strokeTime) : 1.f;
  CSTransform::SetLocalY(needle, Lerp(needleFrom, needleTo, t));
}
