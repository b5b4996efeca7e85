/*
 * Moves and turns an object over a number of frames, in coroutines that bounce it on a spot, fly
 * it along an arc, turn it, or bring its pivot to its parent's origin. Flags mark a movement as
 * under way, and an event is raised when it ends; a routine that quits early raises none. An arc
 * can pass into a bounce when it lands. Cutting movements short also means resetting the flags and
 * events, since a stopped routine no longer gets to do so.
 */
#include "behaviours/TemporaryFlyingObject.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/MotionClock.h"
#include "objects/PlaysetObject.h"
#include "objects/StainMaker.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"
#include "startscreen/parade/ParadeDraw.h"

namespace {

/// Longer arcs take longer, and so fly no faster than one of this length.
constexpr float kUsualArcLength = 1.65f;
constexpr float kLongestArcTime = 3;
constexpr int kArcLengthSegments = 8;

// Flight times are divided by this factor, so 2 halves them. With no thing, or no behaviour on it,
// 1 leaves them unchanged.
float GravityModOf(Ref<ComponentContainer> thing) {
  return thing && thing->TagBehaviour ? thing->TagBehaviour->GetGravityMod() : 1;
}

/// A point in the space of the node's parent, raised along the world's up.
Vec3 RaisedInWorld(const Node& node, Vec3 local, float height) {
  // Taking the parent's rotation and scale out of the vector keeps the jump upright under a tilted
  // parent. Without a parent, local space is world space.
  const Vec3 up{0, height, 0};
  return local + (node.Parent() ? node.Parent()->InverseTransformVector(up) : up);
}

}  // namespace

// Handlers are dropped without being raised, so whoever waits for the end of a movement does not
// hear of one that was stopped.
void PlaysetObject::StopAllRoutinesAndCleanDelegates() {
  IsFalling = IsRotating = false;
  PostLerpAngle.Clear();
  PostBounce.Clear();
  PostMoveAccelerated.Clear();
  PostArc.Clear();
  PostMoveToPivotAndRotate.Clear();
  StopCountedRoutines();
}

bool PlaysetObject::RotationLocked() const {
  auto* item = dynamic_cast<const Item*>(this);
  if (!item || !ScaleComponent.ScaleTransform) return false;
  // The first container with content decides; later ones are not looked at.
  for (Ref<Container> container : item->MyContainers) {
    if (container->HasContent) return container->transform()->IsChildOf(ScaleComponent.ScaleTransform);
  }
  return false;
}

Routine PlaysetObject::Bounce(Ref<ComponentContainer> thing, float flyTime, float heightOffset) {
  if (LoadingManager::ScreenIsFading || IsDestroyed() || (thing && thing->HasTag(Tag::NoBounceSurface))) co_return;
  auto surface = thing.As<VudizSurface>();
  if (surface && surface->SurfaceCollider.Type == SurfaceCollider::SurfaceType::SkiSlope &&
      HasTag(Tag::CanUseSkiSlope)) {
    co_return;
  }

  IsFalling = true;
  const Vec3 spot = transform()->LocalPosition();
  const Vec3 control = RaisedInWorld(*transform(), spot, heightOffset);
  for (MotionClock clock(flyTime / GravityModOf(thing)); clock.IsRunning();) {
    CSTransform::SetLocalXAndYVector(transform(),
                                     XY(TemporaryFlyingObject::BezierPos(spot, control, spot, clock.Step())));
    co_await NextFrame();
    if (IsDestroyed()) co_return;  // It may be hosted by what it bounces on.
  }
  IsFalling = false;
  // One-shot: handlers must be added anew for the next bounce.
  PostBounce.Raise(this);
  PostBounce.Clear();
}

Routine PlaysetObject::ArcToGoal(Ref<ComponentContainer> thing, Vec3 start, Vec3 point, float flyTime,
                                 float heightOffset, bool bounce, bool playSound, float instantSortAtLerptime) {
  // The goal's own depth is ignored; the arc ends at the depth the object has now, read before the
  // object is put at the start.
  point.z = transform()->LocalPosition().z;
  transform()->SetLocalPosition(start);
  IsFalling = true;
  const Vec3 control = RaisedInWorld(*transform(), (start + point) / 2.f, heightOffset);

  // Measured without depth, which should not lengthen the flight.
  const float length = TemporaryFlyingObject::ApproxBezierLength(WithZ(XY(start)), WithZ(XY(control)), WithZ(XY(point)),
                                                                 kArcLengthSegments);
  if (length > kUsualArcLength) flyTime *= length / kUsualArcLength;
  // The cap comes last, so weak gravity cannot exceed it. With a length of 3.3, a flyTime of 0.5
  // becomes 1; a gravity factor of 0.25 makes that 4, which is cut to 3.
  flyTime = std::min(flyTime / GravityModOf(thing), kLongestArcTime);

  for (auto clock = MotionClock::HurriedByFade(flyTime); clock.IsRunning();) {
    const float t = clock.Step();
    Vec3 position = TemporaryFlyingObject::BezierPos(start, control, point, t);
    // From this moment the object has its final depth, while x and y still follow the curve.
    if (t >= instantSortAtLerptime) position.z = point.z;
    transform()->SetLocalPosition(position);
    co_await NextFrame();
  }

  if (playSound) {
    const auto aside = ParadeDraw::Aside();  // Something that a parade's character drops.
    AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::DropDown, AudioType);
  }
  // Cleared before the bounce starts, because Bounce sets the flag again for its own flight.
  IsFalling = false;
  if (bounce) StartCountedRoutine(Bounce(thing, kBounceTime, kBounceHeight));
  if (thing.Is<Container>() && thing->MyStainMaker) OnStain.Raise(this, thing->MyStainMaker, 0);
  PostArc.Raise(this);
}

void PlaysetObject::TurnTo(float angle) { StartCountedRoutine(LerpAngle(angle, RotateLerpTime)); }

Routine PlaysetObject::LerpAngle(float angle, float seconds, bool useVudizSpace, bool rotateScaleTransform) {
  if (rotateScaleTransform && !ScaleComponent.Enabled) co_return;
  const Ref<Node> turned = rotateScaleTransform ? ScaleComponent.ScaleTransform : transform();
  // The start angle and the setter must use the same space, or the first frame would jump.
  const auto setAngle = useVudizSpace ? CSTransform::SetVudizEulerAngleZ : CSTransform::SetLocalEulerAngleZ;
  const float start = useVudizSpace ? turned->EulerAngles().z : turned->LocalEulerAngles().z;
  // A locked object still runs the whole routine, but towards its locked angle, so PostLerpAngle
  // is raised as usual.
  if (RotationLocked()) angle = RotationLockedValue;

  IsRotating = true;
  for (auto clock = MotionClock::HurriedByFade(seconds); clock.IsRunning();) {
    setAngle(turned, engine::LerpAngle(start, angle, clock.Step()));
    co_await NextFrame();
  }
  IsRotating = false;
  PostLerpAngle.Raise();
  PostLerpAngle.Clear();
}

Routine PlaysetObject::MoveToPivotAndRotate(float targetRotation, Ref<Node> pivot, Ref<SoundClip> arrivalSound) {
  const Ref<Node> node = transform();
  if (!node->Parent()) co_return;
  const Vec2 start = XY(node->LocalPosition());
  const float startAngle = node->LocalEulerAngles().z;
  // The target is a world angle: 90 under a parent turned by 30 gives a local goal of 60.
  const float goalAngle = (RotationLocked() ? RotationLockedValue : targetRotation) - node->Parent()->EulerAngles().z;

  IsFalling = IsRotating = true;
  for (auto clock = MotionClock::HurriedByFade(RotateLerpTime); clock.IsRunning();) {
    if (!node->Parent()) co_return;
    const float t = clock.Step();
    // The angle goes first, because the position that puts the pivot on the origin is worked out
    // from the current rotation, anew in each frame.
    CSTransform::SetLocalEulerAngleZ(node, engine::LerpAngle(startAngle, goalAngle, t));
    CSTransform::SetLocalXAndYVector(node, Lerp(start, PositionWithPivotAtOrigin(pivot), t));
    co_await NextFrame();
  }
  IsFalling = IsRotating = false;
  if (arrivalSound) AudioManager::Play(AudioParams::Create(arrivalSound, node));
  PostMoveToPivotAndRotate.Raise(this);
  PostMoveToPivotAndRotate.Clear();
}

/// Where the object stands so that its pivot lies on its parent's origin. An object that is its own pivot stands on
/// the origin itself, wherever it was before.
Vec2 PlaysetObject::PositionWithPivotAtOrigin(Ref<Node> pivot) const {
  if (!pivot || pivot == transform()) return {};
  Vec3 offset = pivot->LocalPosition();
  if (ScaleComponent.Mirrored) offset.x = -offset.x;
  // An offset of (1, 0) at scale 2 and a rotation of 90 degrees becomes (0, 2), so the object
  // stands at (0, -2).
  return -XY(transform()->LocalRotation() * (transform()->LocalScale() * offset));
}
