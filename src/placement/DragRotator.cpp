/*
 * Turns finger movement around the node into an angular speed, which each tick applies to the node
 * and its followers and damps towards the resting range.
 */
#include "placement/DragRotator.h"

#include "engine/render/Camera.h"
#include "placement/TouchInputParser.h"

DESCRIBE(DragRotator::Obj, void, target, speedMultiplier);
DESCRIBE(DragRotator, Behaviour, input, maxSpeed, maxRestingSpeed, speedDamping, alsoRotateThose);

void DragRotator::OnFirstFrame() {
  input->OnPick.Add(this, &DragRotator::HandlePick);
  input->OnMove.Add(this, &DragRotator::HandleMove);
  angleSpeed_ = maxRestingSpeed;
}

Vec2 DragRotator::OffsetOf(const VTouch& touch) const {
  return XY(Camera::Main()->ScreenToWorld(touch.Position) - transform()->Position());
}

void DragRotator::HandlePick(const VTouch& touch, bool /*inside*/) { lastDragPos_ = OffsetOf(touch); }

void DragRotator::HandleMove(const VTouch& touch, bool /*inside*/) {
  // Leaves the last offset alone, so this movement counts in the next event that has a duration.
  if (touch.DeltaTime == 0) return;
  const Vec2 offset = OffsetOf(touch);
  // A turn of 9 degrees in 0.05 seconds gives 180 degrees a second.
  angleSpeed_ = Clamp(SignedAngle(lastDragPos_, offset) / touch.DeltaTime, -maxSpeed, maxSpeed);
  lastDragPos_ = offset;
}

void DragRotator::Tick() {
  const float restingSpeed = Clamp(angleSpeed_, -maxRestingSpeed, maxRestingSpeed);
  // The power makes the loss independent of the frame rate: with a damping of 0.95 and no resting
  // speed, 100 falls to 5 in one second. Within the resting range the difference is zero and the
  // speed holds.
  angleSpeed_ += (restingSpeed - angleSpeed_) * (1 - std::pow(1 - speedDamping, Time::Delta()));
  const float turn = angleSpeed_ * Time::Delta();
  transform()->Rotate({0, 0, turn});
  for (const Obj& follower : alsoRotateThose) follower.target->Rotate({0, 0, turn * follower.speedMultiplier});
}
