/*
 * Slides, rebounds and pushes objects by rewriting the direction and speed that each
 * `PlaysetObject` carries. An object gets an entry in `objects_` when it is attached, but slides
 * only after a drop on ice sets `CanSlide`. Each frame `HandleIceMovement` either measures the
 * speed of an object that is held or off the ice, or lets its ice slide it; the speed measured in
 * the hand is thus the one it glides away with. Pushing comes last and works through static lists
 * shared by all ice surfaces.
 */
#include "placement/IceSurface.h"

#include "characters/Character.h"
#include "characters/ClothingSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "frame/Extensions.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(IceSurface, Behaviour, Colliders, surface, iceParticlesRight, iceParticlesLeft, iceSkateStopSounds,
         iceSkateStopSoundVolume);

namespace {

constexpr Vec2 kIceProbeLift{0, 0.05f};  ///< From a foot's end to where it is tested.
// Serves both as the distance from the top and bottom of the rink at which objects turn back, and
// as the height of the upper pair of obstacle probes.
constexpr float kIceEdgeMargin = 0.2f;
constexpr float kIceObstacleRayLength = 2;

// Speeds are in world units a second.
constexpr float kIceRestSpeed = 0.05f;
constexpr float kSkateStopSpeed = 4;
// Multiplies the distance moved in one frame, without dividing by the frame time: 0.5 units give a
// speed of 20, and 1 unit reaches `VELOCITY_MAX`.
constexpr float kFlingSpeedPerFrameUnit = 40;
// The share of the gap to the measured speed that is closed each frame: from rest with a measured
// 20, the speed becomes 2, then 3.8. This evens out jerks of the finger.
constexpr float kFlingResponse = 0.1f;

// Shares of the speed that are lost in a second.
constexpr float kIceFriction = 0.5f, kCharacterIceFriction = 1, kWobbleFriction = 5;
constexpr float kWobbleInterval = 0.05f;
constexpr float kWobbleDegrees = 15;

// Shares of the speed that a collision leaves.
constexpr float kIceRebound = 0.8f, kCharacterIceRebound = 0.1f, kObstacleRebound = 0.2f, kPushRebound = 0.9f;
constexpr float kPaddleBoost = 2.8f;

constexpr float kSkateStopPitch = 1.1f;

bool IsPaddle(const PlaysetObject& object) { return object.HasTag(Tag::AirHockeyPaddle); }

Vec2 StepOnIce(const PlaysetObject& object) { return object.MoveDirection * object.MoveVelocity * Time::Delta(); }

}  // namespace

void IceSurface::OnActivate() {
  iceSurfacesInScene_.Add(this);
  // These lists are static and outlive a single surface, so entries whose object is gone are
  // dropped here.
  for (auto* objects : {&PushableObjects, &PusherObjects}) objects->RemoveIf([](auto object) { return !object; });
}

void IceSurface::OnDeactivate() { iceSurfacesInScene_.Remove(this); }

void IceSurface::OnFirstFrame() {
  for (Ref<PlaysetObject> pusher : PusherObjects) {
    // Having an entry in this table is what makes a pusher push once per contact instead of on
    // every frame in range.
    if (pusher && IsPaddle(*pusher)) PusherDictionary.GetOrAdd(pusher);
  }
  StartRoutine(TakeObjectsLyingOnIt());
}

/// What the location puts on the ice, or a save finds there, lies on it as if it had been dropped there, and slides
/// at the first push. The loading puts things on their surfaces during the first frame, so this waits for the next.
Routine IceSurface::TakeObjectsLyingOnIt() {
  co_await NextFrame();
  if (!surface) co_return;
  for (Ref<Node> child : surface->transform()->Children()) {
    const Ref<PlaysetObject> object = child->GetComponent<PlaysetObject>();
    if (!object || object->IsOnIce()) continue;
    object->IceSurface = this;
    object->Wake();
    // The order matters: attaching gives the object default values with `CanSlide` off, and the
    // drop then switches it on.
    AttachToIce(object);
    TryDropOnIce(object, GetSurfaceCollider());
  }
}

void IceSurface::TryAddOrRemoveFromPushersAndPushables(Ref<PlaysetObject> object, AddOrRemove mode) {
  if (mode == AddOrRemove::Add) {
    if (object->canBePushedOnIce) PushableObjects.Add(object);
    if (object->canPushOnIce) PusherObjects.Add(object);
  } else {
    PushableObjects.Remove(object);
    PusherObjects.Remove(object);
    PusherDictionary.Remove(object);
  }
}

Ref<SurfaceCollider> IceSurface::GetSurfaceCollider() const { return &surface->SurfaceCollider; }

Ref<IceSurface> IceSurface::IsPlaysetObjectOnIceSurface(Ref<PlaysetObject> object) {
  for (Ref<IceSurface> ice : iceSurfacesInScene_) {
    if (ice->GetSurfaceCollider()->GetCollider2D()->Contains(XY(object->transform()->Position()))) return ice;
  }
  return {};
}

// Returns a copy, so changing the result does not affect the stored values.
std::optional<IceSurface::ObjectValues> IceSurface::GetObjectValues(Ref<PlaysetObject> object) const {
  const ObjectValues* values = objects_.Find(object);
  return values ? std::optional(*values) : std::nullopt;
}

void IceSurface::AttachToIce(Ref<PlaysetObject> object) {
  if (IsPaddle(*object)) object->SetMovement({}, 0);
  // With default values `CanSlide` is false, so the object stays put until `TryDropOnIce` allows
  // it to slide.
  objects_.Set(object, {});
}

void IceSurface::MoveToIceCollider(Ref<PlaysetObject> object, Vec2 position) {
  AttachToIce(object);
  object->SetMoveTo(position.x, position.y);
  // Kept for `BounceWhenDropped`, which makes a sliding object hop off this ice only if it
  // overlaps a blocker.
  objects_[object].overlappingBlocker =
      SceneBlocker::DoesOverlapWithSceneBlockers(object->GroundBox(), transform()->Position().z);
}

void IceSurface::TryDropOnIce(Ref<PlaysetObject> object, Ref<SurfaceCollider> target) {
  if (!target || target->Type != SurfaceCollider::SurfaceType::Ice) return DetachFromIce(object);
  // An object tagged `NoSlidingOnIce` still gets an entry, so it counts as being on this ice, but
  // `HandleSliding` skips it.
  objects_.GetOrAdd(object).CanSlide |= !object->HasTag(Tag::NoSlidingOnIce);
}

void IceSurface::TryDetachingFromIce(Ref<PlaysetObject> object) {
  if (!objects_.Contains(object)) return;
  const Ref<Collider> ice = GetSurfaceCollider()->GetCollider2D();
  // One bottom corner outside the ice is enough to detach the object.
  if (!ice->Contains(object->GroundBox()->GetBottomLeftVudizPoint() + kIceProbeLift) ||
      !ice->Contains(object->GroundBox()->GetBottomRightVudizPoint() + kIceProbeLift)) {
    DetachFromIce(object);
  }
}

void IceSurface::DetachFromIce(Ref<PlaysetObject> object) {
  // The sound and the sorting to the front happen only when an entry was really removed and the
  // object is held, so repeated calls stay silent.
  if (!objects_.Remove(object) || !object->IsBeingTouched()) return;
  AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::Pickup, object->AudioType);
  object->DepthSorting.ForceToFront = true;
  object->DepthSorting.Sort();
}

void IceSurface::OnAttachTo(Ref<PlaysetObject> object) {
  object->SetMovement({}, 0);
  // Removes the entry directly instead of through `DetachFromIce`, so no pickup sound plays and
  // the sorting is left alone.
  objects_.Remove(object);
}

void IceSurface::BounceWhenDropped(Ref<PlaysetObject> object, Ref<SurfaceCollider> target, float fallSpeed) {
  if (!object->HasTag(Tag::NoSlidingOnIce)) {
    if (target != GetSurfaceCollider()) return AttachToIce(object);
    if (!objects_.GetOr(object).overlappingBlocker) return;
  }
  // Faster falls bounce longer and higher, above a minimum: a fall speed of 20 gives 0.28 seconds
  // and a height of 1.1, while 5 gives the minimum of 0.16 and 0.5.
  const float flyTime = std::max(0.16f, fallSpeed * 0.014f);
  const float height = std::max(0.5f, fallSpeed * 0.055f);
  object->StartCountedRoutine(object->Bounce(target->GetVudizSurface(), flyTime, height));
}

void IceSurface::HandleIceMovement(Ref<PlaysetObject> object, Vec2 lastFramePos) {
  if (object->IsBeingTouched() || !object->IsOnIce()) {
    const Vec2 moved = XY(object->transform()->Position()) - lastFramePos;
    const float speed = std::min(Length(moved) * kFlingSpeedPerFrameUnit, VELOCITY_MAX);
    object->SetMovement(Normalized(moved), Lerp(object->MoveVelocity, speed, kFlingResponse));
  } else {
    // This method is static, so the object's own ice has to do the sliding; only that one holds
    // its entry.
    object->IceSurface->HandleSliding(object);
  }
  // Runs after the speed is updated, so a push passes on this frame's movement.
  TryPushingPushables(object);
}

void IceSurface::HandleSliding(Ref<PlaysetObject> object) {
  ObjectValues* values = objects_.Find(object);
  if (!values || !values->CanSlide || object->MoveVelocity <= kIceRestSpeed) return;
  auto slowDown = [&](float friction) {
    object->SetMovement(object->MoveDirection, object->MoveVelocity * (1 - friction * Time::Delta()));
  };

  const Ref<Character> character = object.As<Character>();
  if (character && !HasIceSkatesOn(character)) {
    // The timer gathers frame times: at 0.02 seconds a frame, the direction is turned on every
    // third frame.
    if ((values->WobbleTimer += Time::Delta()) >= kWobbleInterval) {
      values->WobbleTimer = 0;
      const Quat turn = FromEuler({0, 0, Random::Float(-kWobbleDegrees, kWobbleDegrees)});
      object->SetMovement(XY(turn * WithZ(object->MoveDirection)), object->MoveVelocity);
    }
    // This comes on top of the friction below: at 0.02 seconds a frame, a speed of 10 drops to 9
    // and then to 8.82, against 9.8 for a character on skates.
    slowDown(kWobbleFriction);
  }
  if (!object->IsFalling) {
    // Must come before the move: it tests where the coming step would lead and may change
    // direction and speed, from which the step below is then computed afresh.
    CheckForIceBounceNextFrame(object);
    object->CheckForEventAreas();
    const Ref<Node> node = object->transform();
    node->SetPosition(node->Position() + WithZ(StepOnIce(*object)));
    object->DepthSorting.SortAtFutureY(node->Position().y);
  }
  slowDown(character ? kCharacterIceFriction : kIceFriction);
}

void IceSurface::CheckForIceBounceNextFrame(Ref<PlaysetObject> object) {
  const Vec2 step = StepOnIce(*object);
  // The probes are the bottom corners as they will be after this step.
  const Vec2 leftProbe = object->GroundBox()->GetBottomLeftVudizPoint() + step + kIceProbeLift;
  const Vec2 rightProbe = object->GroundBox()->GetBottomRightVudizPoint() + step + kIceProbeLift;
  float speed = object->MoveVelocity;
  std::optional<Vec2> direction = BounceOffEdge(object, leftProbe, rightProbe);
  if (direction) {
    const Ref<Node> node = object->transform();
    // Half of the old step is still taken at an edge, turned by the node's rotation;
    // `HandleSliding` then adds a step in the new direction.
    node->SetPosition(node->Position() + node->TransformDirection(WithZ(step / 2.f)));
  } else if (const CastHit obstacle = CheckForOverlap(leftProbe, rightProbe, step)) {
    direction = Reflect(Normalized(object->MoveDirection), obstacle.normal);
    speed *= kObstacleRebound;
  } else {
    return;
  }
  const Ref<Character> character = object.As<Character>();
  // Called before `SetMovement`, because the side of the spray depends on the direction the skater
  // had before the bounce.
  if (character && HasIceSkatesOn(character)) SkateStop(character);
  // From a speed of 10, an item leaves an edge at 8 and an obstacle at 1.6; a character leaves
  // them at 1 and 0.2.
  object->SetMovement(*direction, speed * (character ? kCharacterIceRebound : kIceRebound));
}

/// The new direction, when the object is about to leave the rink.
std::optional<Vec2> IceSurface::BounceOffEdge(Ref<PlaysetObject> object, Vec2 leftProbe, Vec2 rightProbe) const {
  // Top and bottom are judged by the bounding box, but the sides by the collider's real shape. In
  // a corner the first matching test wins, so top and bottom go before the sides.
  const Ref<Collider> ice = GetSurfaceCollider()->GetCollider2D();
  const Bounds rink = ice->WorldBounds();
  const float middle = ice->transform()->Position().x;
  const Vec2 d = object->MoveDirection;
  if (rightProbe.y + kIceEdgeMargin > rink.Max().y) {
    OnTopBounce.Raise(object);
    // Forcing the sign, rather than flipping it, keeps an object that is already heading back from
    // being turned outwards again.
    return Vec2(d.x, -std::abs(d.y));
  }
  if (rightProbe.y - kIceEdgeMargin < rink.Min().y) {
    OnBottomBounce.Raise(object);
    return Vec2(d.x, std::abs(d.y));
  }
  if (leftProbe.x < middle && !ice->Contains(leftProbe)) {
    OnLeftRightBounce.Raise(object);
    // An object outside on the left that is not moving left is sent straight back in.
    return d.x < 0 ? Vec2(-d.x, d.y) : Vec2(1, 0);
  }
  if (rightProbe.x > middle && !ice->Contains(rightProbe)) {
    OnLeftRightBounce.Raise(object);
    return d.x > 0 ? Vec2(-d.x, d.y) : Vec2(-1, 0);
  }
  return std::nullopt;
}

CastHit IceSurface::CheckForOverlap(Vec2 leftProbe, Vec2 rightProbe, Vec2 step) const {
  const Vec2 up(0, kIceEdgeMargin);
  for (Ref<PolygonCollider> obstacle : Colliders) {
    for (Vec2 probe : {leftProbe + up, leftProbe, rightProbe + up, rightProbe}) {
      if (!obstacle || !obstacle->Contains(probe)) continue;
      // The ray starts one step behind the probe, so that it meets the side the object is coming
      // from and yields the normal for the reflection.
      return Physics::CastRayAt(obstacle, probe - step, step, kIceObstacleRayLength);
    }
  }
  return {};
}

void IceSurface::TryPushingPushables(Ref<PlaysetObject> pusher) {
  if (!pusher->canPushOnIce) return;
  const Ref<Node> pushPoint = pusher->icePushTransform ? pusher->icePushTransform : pusher->transform();
  // Walks a copy, so a listener of `OnPush` may change the list during the loop.
  for (Ref<PlaysetObject> pushable : PushableObjects.Copy()) {
    if (!pushable || pushable == pusher) continue;
    const Vec2 offset = XY(pushable->transform()->Position() - pushPoint->Position());
    const Vec2 lastOffset = pushable->lastFramePos - pusher->lastFramePos;
    // Catches a fast pusher that skipped over the object between two frames: an offset going from
    // (0.5, 0.3) to (-0.4, -0.2) counts as contact at any distance. Both axes must change sign.
    const bool passedThrough = offset.x * lastOffset.x < 0 && offset.y * lastOffset.y < 0;
    List<Ref<PlaysetObject>>* contacts = PusherDictionary.Find(pusher);
    // `icePushRange` is compared with a squared distance, so a value of 4 reaches 2 units. Leaving
    // the range ends the contact, and the next approach pushes again.
    if (!passedThrough && SqrLength(offset) > pusher->icePushRange) {
      if (contacts) contacts->Remove(pushable);
    } else if (!contacts) {
      Push(*pusher, *pushable, offset);
    } else if (ListExtensions::AddDistinct(*contacts, pushable)) {
      Push(*pusher, *pushable, offset);
      OnPush.Raise(pusher);
    }
  }
}

void IceSurface::Push(const PlaysetObject& pusher, PlaysetObject& pushable, Vec2 offset) {
  if (Dot(pusher.MoveDirection, Normalized(offset)) != 0) {
    return pushable.SetMovement(pusher.MoveDirection, pusher.MoveVelocity);
  }
  // Keeps the slant of the object's own path but points it away from the pusher: direction (-0.6,
  // 0.8) with offset (1, -1) becomes (0.6, -0.8).
  const Vec2 away = Extensions::Abs(pushable.MoveDirection) * Vec2(Sign(offset.x), Sign(offset.y));
  const float pushSpeed = pusher.MoveVelocity * (IsPaddle(pusher) ? kPaddleBoost : 1);
  // A paddle at speed 2 gives 5.04 and another pusher 1.8. Against a resting pusher the object
  // keeps 90 percent of its own speed.
  pushable.SetMovement(away, kPushRebound * (pusher.MoveVelocity > kIceRestSpeed ? pushSpeed : pushable.MoveVelocity));
}

void IceSurface::TouchObjectOnIce(Ref<PlaysetObject> object) {
  const Ref<Character> skater = object.As<Character>();
  if (skater && objects_.Contains(object) && object->MoveVelocity > kSkateStopSpeed && HasIceSkatesOn(skater)) {
    // Adds only spray and sound; the speed is left to `HandleIceMovement`.
    SkateStop(skater);
  }
}

bool IceSurface::HasIceSkatesOn(Ref<Character> character) {
  const Ref<Node> clothes = character->MyClothingSpot ? character->MyClothingSpot->CurrentClothingObject : nullptr;
  const Ref<Item> item = clothes ? clothes->GetComponent<Item>() : nullptr;
  return item && item->ClothingComponent.ClothesTag == Clothing::ClothesTagEnum::IceSkates;
}

void IceSurface::SkateStop(Ref<Character> skater) const {
  if (Ref<ParticleSystem> spray = skater->MoveDirection.x > 0 ? iceParticlesRight : iceParticlesLeft) {
    Instantiate(spray->node(), skater->transform()->Position(), {1, 0, 0, 0}, skater->transform());
  }
  if (iceSkateStopSounds.Empty()) return;
  const Ref<AudioParams> sound =
      AudioParams::Create(Extensions::GetRandom(iceSkateStopSounds), skater->transform(), iceSkateStopSoundVolume);
  sound->Pitch = kSkateStopPitch;
  AudioManager::Play(sound);
}
