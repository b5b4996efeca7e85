/*
 * Moves a node after a finger or towards a set target. Touch handling only stores the wanted
 * position in `moveToPos`; `Tick` carries it out, with easing, auto-scrolling, axis locks and
 * followers applied on the way. Touched objects are also kept in a shared list, from which the one
 * closest to a point can be found.
 */
#include "placement/Draggable.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "frame/CSTransform.h"
#include "frame/EasingFuncs.h"
#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/OnTouchAnimationExtender.h"
#include "persistence/Persist.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(Draggable::MirrorDirection, Nope, OnMoveLeft, OnMoveRight);
DESCRIBE(Draggable, KeloComponent, Enabled, LerpToTarget, LerpTarget, LerpSpeed, LerpThreshold, Followers,
         FollowerXOffset, LockedX, LockedY, LockOnlyBase, NeverEaseIn, LocalSpace, BaseLocalPositionOnThis, MinX, MaxX,
         MinY, MaxY, originalPosition, CenterTouch, dragOffset, DragOffsetLerpSpeed, WhileHoldingParticles,
         ClearParticlesOnDrop, OnTouchAnimator, AutoScrollingEnabled, MirrorInDragDirection, PassDragEventsToSurface);
PERSIST(Draggable::SerializableDraggable, void, SerializableDraggable, originalPosition);

constexpr float kFlickReferenceDpi = 150;
constexpr float kLongestFlickSample = 0.02f;  ///< Seconds.

void Draggable::SerializableDraggable::Save(const Draggable& draggable, Ref<Node> transform) {
  // In play the node may have been moved, so the record keeps the position it had.
  if (App::IsPlaying()) return;
  originalPosition = XY(draggable.LocalSpace ? transform->LocalPosition() : transform->Position());
}

void Draggable::OnFirstFrame(Ref<ComponentContainer> container) {
  StartPosition = XY(LocalSpace ? MyTransform->LocalPosition() : MyTransform->Position());
  ForceMovePos(StartPosition);
  AutoScrolling::AutoScrollController = nullptr;
  // The owner is taken only when dragging is enabled at this moment. Without it there is no
  // touched flag, waking or mirroring.
  if (Enabled) owner_ = container.As<PlaysetObject>();
  if (container->HasTag(Tag::LockManualDragging)) manualDragDisabled = true;
  if (container->HasTag(Tag::FastScroller)) autoScroll_.ShouldUseFastScrolling = true;
  animationExtender_ = container->GetComponent<OnTouchAnimationExtender>();
}

void Draggable::OnDestroyed() {
  // The list is shared by all draggables, so a destroyed one takes itself out.
  CurrentlyDraggedObjects.Remove(this);
  autoScroll_.StopAutoScrolling();
}

void Draggable::SetTouchPoint(Vec3 screenPosition) { touchPoint_ = XY(Camera::Main()->ScreenToWorld(screenPosition)); }

void Draggable::SetOnTouchTransformPos() { onTouchTransformPosition_ = XY(MyTransform->Position()); }

void Draggable::TouchStart() {
  if (manualDragDisabled) return;
  ListExtensions::AddDistinct(CurrentlyDraggedObjects, this);
  if (owner_) owner_->Touched = true;
  const Ref<Item> item = owner_.As<Item>();
  if (item && item->HasTag(Tag::FastScrollerWhenTappableOn)) autoScroll_.ShouldUseFastScrolling = item->Tappable.IsOn();
  // An item that holds content keeps its present frame when its animator doesn't allow content.
  const bool mustKeepItsLook = item && item->HasContent() && item->Animator && !item->Animator->ContentAllowed;
  if (!mustKeepItsLook) ShowTouchFrame(1);
}

void Draggable::ShowTouchFrame(int frame) {
  if (!OnTouchAnimator) return;
  OnTouchAnimator->Jump(frame);
  // Without an owner, the extender still follows the return to frame 0.
  if (animationExtender_ && (owner_ || frame == 0)) animationExtender_->Jump(frame);
}

void Draggable::SetDragging(bool dragging) {
  // Every start and end of a drag restarts the easing.
  dragOffsetLerp_ = 0;
  isDragging_ = dragging;
  if (dragging && owner_) owner_->Wake();
  // A changed lerp speed lasts for one drag; the end restores the default.
  if (!dragging) DragOffsetLerpSpeed = DEFAULT_DRAG_OFFSET_LERP_SPEED;
}

Vec2 Draggable::DragOffset() const {
  // The offset grows from nothing to its full size, so the object doesn't jump away from the
  // finger. A quarter of the way through, the easing gives an eighth of it.
  return dragOffset * Kelo::Utils::EasingFuncs::EaseInOutQuad(Clamp01(dragOffsetLerp_));
}

// With a grip, the object keeps its distance from the finger instead of centring on it. In water
// or on ice this holds even when `CenterTouch` is set.
bool Draggable::KeepsGrip() const { return !CenterTouch || (owner_ && (owner_->IsInWater() || owner_->IsOnIce())); }

void Draggable::TryMove(const VTouch& touch) {
  if (manualDragDisabled) return;
  Vec3 finger = Camera::Main()->ScreenToWorld(touch.Position);
  if (LocalSpace) finger = BaseLocalPositionOnThis->InverseTransformPoint(finger);
  // Gripped at (6, 2) while standing at (5, 2), the object goes to (8, 3) when the finger reaches
  // (9, 3).
  Vec2 target = XY(finger) + (KeepsGrip() ? onTouchTransformPosition_ - touchPoint_ : DragOffset());
  // The limits are distances from `originalPosition`, and two zeros mean no limit. An original x
  // of 10 with `MinX` 2 and `MaxX` 3 allows 8 to 13.
  if (MinX != 0 || MaxX != 0) target.x = Clamp(target.x, originalPosition.x - MinX, originalPosition.x + MaxX);
  if (MinY != 0 || MaxY != 0) target.y = Clamp(target.y, originalPosition.y - MinY, originalPosition.y + MaxY);
  ForceMovePos(target);
  UpdateHorizontalDirection(touch);
  if (PassDragEventsToSurface) PassDragEventsToSurface->PublicOnMove(touch);
}

void Draggable::UpdateHorizontalDirection(const VTouch& touch) {
  const float pixelScale = Screen::Dpi() / kFlickReferenceDpi;
  // Scales the speed to a common pixel density: 6 pixels in 0.01 seconds at 300 dpi count as 300 a
  // second. Longer samples are treated as 0.02 seconds, so a slow frame doesn't hide a flick.
  const float speed = touch.DeltaPosition.x / std::min(kLongestFlickSample, touch.DeltaTime) / pixelScale;
  // Within the tolerance the old direction stays, so small jitters don't turn the object round.
  const HorizontalDirection direction = speed > MIRROR_DRAG_TOLERANCE    ? HorizontalDirection::Right
                                        : speed < -MIRROR_DRAG_TOLERANCE ? HorizontalDirection::Left
                                                                         : horizontalDirection;
  // The new direction is stored before the call, as `TurnRound` reads it from the field.
  if (std::exchange(horizontalDirection, direction) != direction) TurnRound();
}

void Draggable::TurnRound() {
  OnChangedHorizontalDirection.Raise(horizontalDirection);
  if (MirrorInDragDirection == MirrorDirection::Nope || !owner_) return;
  // Both sides of the comparison are false for `OnMoveRight` with a move to the right, which also
  // gives mirrored.
  const bool mirrored =
      (MirrorInDragDirection == MirrorDirection::OnMoveLeft) == (horizontalDirection == HorizontalDirection::Left);
  if (owner_->ScaleComponent.Mirrored != mirrored) owner_->ScaleComponent.Mirror(mirrored);
}

void Draggable::Tick(float deltaTime) {
  if (!Enabled || !(isDragging_ || LerpToTarget) || !MyTransform) return;
  // The same progress drives the easing of the drag offset and the approach to the finger below.
  dragOffsetLerp_ += DragOffsetLerpSpeed * deltaTime;
  if (WhileHoldingParticles && !WhileHoldingParticles->IsPlaying()) WhileHoldingParticles->Play();

  const Vec3 before = MyTransform->Position();
  // At a progress of 1 the node is on the target.
  Vec3 target = NeverEaseIn || LocalSpace ? moveToPos : Lerp(before, moveToPos, dragOffsetLerp_);
  if (AutoScrollingEnabled) target = AutoScroll(target);
  if (LerpToTarget) {
    // A locked axis can't get any closer, so it counts as arrived; otherwise the lerp would never
    // end.
    if ((LockedX || HasLerpedToTarget(Axis::X)) && (LockedY || HasLerpedToTarget(Axis::Y))) {
      LerpTo(false);
    } else {
      const Vec3 from = LocalSpace ? MyTransform->LocalPosition() : before;
      // Covers a share of the remaining way each tick, so the steps shrink and `LerpThreshold` has
      // to decide when it is done.
      target = Lerp(from, WithZ(curLerpTarget_, from.z), LerpSpeed * Time::Delta());
    }
  }
  MoveTo(XY(target));
  // The difference points from the new position back to the old one: a move of 2 to the right
  // raises -2.
  OnMovedDelta.Raise(before - MyTransform->Position());
  OnMovedToPos.Raise(MyTransform->Position());
  // Later ticks go on from here, so an unlocked node rests at this spot until another target is
  // stored.
  moveToPos = target;
}

void Draggable::MoveTo(Vec2 target) {
  const auto setX = LocalSpace ? CSTransform::SetLocalX : CSTransform::SetX;
  const auto setY = LocalSpace ? CSTransform::SetLocalY : CSTransform::SetY;
  if (!LockedX) {
    // `LockOnlyBase` holds the node itself still, while the followers go on moving.
    if (!LockOnlyBase) setX(MyTransform, target.x);
    for (Ref<Node> follower : Followers) setX(follower, target.x - FollowerXOffset);
  }
  if (!LockedY) {
    if (!LockOnlyBase) setY(MyTransform, target.y);
    for (Ref<Node> follower : Followers) setY(follower, target.y);
  }
}

void Draggable::Release() {
  if (manualDragDisabled) return;
  CurrentlyDraggedObjects.Remove(this);
  if (WhileHoldingParticles) {
    if (ClearParticlesOnDrop) WhileHoldingParticles->Clear();
    WhileHoldingParticles->Stop();
  }
  autoScroll_.StopAutoScrolling();
  ShowTouchFrame(0);
  if (PassDragEventsToSurface) PassDragEventsToSurface->PublicOnRelease();
}

void Draggable::LerpTo(bool on, Vec2 target) {
  LerpToTarget = on;
  // A zero vector stands for the default `LerpTarget`, so the exact origin can't be asked for
  // through this argument.
  curLerpTarget_ = target == Vec2(0) ? LerpTarget : target;
  if (on && owner_) owner_->Wake();
}

bool Draggable::HasLerpedToTarget(Axis axis, Vec2 target) const {
  const Vec3 position = LocalSpace ? MyTransform->LocalPosition() : MyTransform->Position();
  // Here a zero vector means the target of the current lerp.
  const Vec2 remaining = (target == Vec2(0) ? curLerpTarget_ : target) - XY(position);
  return std::abs(axis == Axis::X ? remaining.x : remaining.y) < LerpThreshold;
}

void Draggable::ForceMovePos(Vec2 position) { moveToPos = WithZ(position, MyTransform->Position().z); }

Vec3 Draggable::AutoScroll(Vec3 target) {
  // The scroller is told a direction only for objects that mirror with their movement.
  const bool facesItsWay = MirrorInDragDirection != MirrorDirection::Nope;
  return autoScroll_.AutoScroll(facesItsWay ? horizontalDirection : HorizontalDirection::None, target);
}

std::optional<Draggable::ClosestInfo> Draggable::TryGetClosestDraggableInfo(Vec2 referencePoint) {
  // Destroyed objects must go first, because the loop uses every entry's node.
  CurrentlyDraggedObjects.RemoveIf([](Ref<Draggable> dragged) { return !dragged; });
  std::optional<ClosestInfo> closest;
  for (Ref<Draggable> dragged : CurrentlyDraggedObjects) {
    const Vec2 offset = XY(dragged->MyTransform->Position()) - referencePoint;
    // Of equally close objects the last in the list wins. The direction points from the reference
    // point to the object, and an empty list gives no result.
    if (!closest || SqrLength(offset) <= closest->SqrDistance) closest = {SqrLength(offset), Normalized(offset)};
  }
  return closest;
}
