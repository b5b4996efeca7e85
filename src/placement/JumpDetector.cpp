/*
 * Watches the drag of an item and switches between a raised and a lowered pose as its detection
 * area enters and leaves obstacles. Touch events lead to `OnDragged`, which compares the overlap
 * with `isJumping_` and calls `Jump` only on a change. The pose is an animation frame, a tilt, or
 * both.
 */
#include "placement/JumpDetector.h"

#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/CollisionAreaHolder.h"

DESCRIBE(JumpDetector, Behaviour, JumpDetectionArea, FrameAnimator, RotateOverJump, ExtraRotationTransform, Rotation,
         OnJumpSound);

namespace {

constexpr float kJumpTiltTime = 0.2f;

Routine TiltForJump(Ref<Node> node, float target) {
  const float start = node->LocalEulerAngles().z;
  // While the screen fades, the tilt starts 0.01 seconds before its end, so it is over almost at
  // once.
  float elapsed = LoadingManager::ScreenIsFading ? kJumpTiltTime - 0.01f : 0;
  while (elapsed < kJumpTiltTime) {
    elapsed += Time::Delta();
    CSTransform::SetLocalEulerAngleZ(node, LerpAngle(start, target, elapsed / kJumpTiltTime));
    co_await NextFrame();
  }
}

/// Of nested obstacles, only the innermost count.
bool EnclosesAnotherObstacle(const CollisionAreaHolder& holder) {
  return std::ranges::any_of(holder.GetComponentsInChildren<CollisionAreaHolder>(Search::IncludeInactive),
                             [&](auto other) { return other->node() != holder.node(); });
}

}  // namespace

void JumpDetector::OnCreate() { ownerItem_ = GetComponent<Item>(); }

void JumpDetector::OnActivate() {
  TouchInputParser& parser = *GetComponent<TouchInputParser>();
  parser.OnHold.Add(this, &JumpDetector::OnDragged);
  parser.OnMove.Add(this, &JumpDetector::OnDragged);
  parser.OnRelease.Add(this, &JumpDetector::OnRelease);
  parser.OnForceRelease.Add(this, &JumpDetector::OnRelease);
  // Mirroring clears `isJumping_`, so the next drag over an obstacle jumps again, with the tilt
  // for the new side.
  ownerItem_->ScaleComponent.OnMirrored.Add(this, &JumpDetector::OnMirrored);
}

void JumpDetector::OnDeactivate() {
  TouchInputParser& parser = *ownerItem_->TouchParser;
  parser.OnHold.Remove(this, &JumpDetector::OnDragged);
  parser.OnMove.Remove(this, &JumpDetector::OnDragged);
  parser.OnRelease.Remove(this, &JumpDetector::OnRelease);
  parser.OnForceRelease.Remove(this, &JumpDetector::OnRelease);
  ownerItem_->ScaleComponent.OnMirrored.Remove(this, &JumpDetector::OnMirrored);
}

void JumpDetector::OnFirstFrame() {
  if (ExtraRotationTransform) originalExtraTransformRotation_ = ExtraRotationTransform->LocalEulerAngles().z;
}

void JumpDetector::OnDragged(const VTouch&, bool /*inside*/) {
  // Only a take-off sets the time, so a landing waits at least 0.1 seconds after it, while a new
  // jump may follow a landing immediately.
  if (Time::Now() - lastTimeJumped_ < TIME_BETWEEN_JUMPCHECKS || (!FrameAnimator && !RotateOverJump)) return;
  if (IsOverObstacle() != isJumping_) Jump(!isJumping_);
}

void JumpDetector::OnRelease(const VTouch&, bool /*inside*/) {
  if (FrameAnimator) FrameAnimator->Jump(0);
  if (RotateOverJump) RotateAllTheThings(originalExtraTransformRotation_);
}

bool JumpDetector::IsOverObstacle() const {
  return std::ranges::any_of(CollisionAreaHolder::AllAreaHolders, [&](Ref<CollisionAreaHolder> holder) {
    return holder->Area->Touches(JumpDetectionArea) && !EnclosesAnotherObstacle(*holder);
  });
}

void JumpDetector::Jump(bool up) {
  isJumping_ = up;
  if (FrameAnimator) FrameAnimator->Jump(up ? 1 : 0);
  const int tilt = ownerItem_->ScaleComponent.Mirrored ? -Rotation : Rotation;
  if (RotateOverJump) RotateAllTheThings(up ? static_cast<float>(tilt) : 0);
  if (!up) return;
  OnJumpSound.Play();
  lastTimeJumped_ = Time::Now();
}

void JumpDetector::RotateAllTheThings(float angle) {
  ownerItem_->StartCountedRoutine(ownerItem_->LerpAngle(angle, kJumpTiltTime, false, true));
  if (!ExtraRotationTransform) return;
  // Zero means the node's own starting angle. Other angles replace it instead of adding to it:
  // with a start of 10 and a tilt of 20, the node turns to 20, not 30.
  const float extraAngle = angle == 0 ? originalExtraTransformRotation_ : angle;
  ownerItem_->StartCountedRoutine(TiltForJump(ExtraRotationTransform, extraAngle));
}
