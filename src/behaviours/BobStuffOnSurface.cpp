/*
 * Keeps two tables of what lies on a surface, the bobbing and the sinking, filled and emptied by
 * the attach and detach events that OnActivate subscribes to. LateTick sets up a bobber the first
 * time it finds it at rest, then moves it by a sine or by simulated bounces, and lowers the
 * sinking ones. Each bobber also holds the faces and blinking parts of what it carries, so that an
 * expression can be forced on them and lifted again. These lists are filled by Setup and follow
 * what is put on or taken off the carrier.
 */
#include "behaviours/BobStuffOnSurface.h"

#include "behaviours/AnimateOnBobSurface.h"
#include "behaviours/Blinking.h"
#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/CSTransform.h"
#include "objects/PlaysetObject.h"
#include "placement/CollisionArea.h"
#include "puzzles/Pet.h"

DESCRIBE_ENUM(BobStuffOnSurface::ClampModeEnum, ClampWithinCollider, ClampToTop);
DESCRIBE_ENUM(BobStuffOnSurface::BobModeEnum, Bob, Bounce);
DESCRIBE(BobStuffOnSurface, BobBehaviour, ClampMode, BobMode, ForceFacialExpression, FacialExpression, isSinkingEnabled,
         sinkSpeed, surface, collider);

constexpr float kBounceGravityScale = 3;  // Of the world's, times `speed`.
constexpr float kBounceSpread = 0.1f;     // Launches and rebounds stay within this share of the nominal speed.
constexpr float kRandomPhaseWindow = 1;   // Seconds after activation in which objects start out of step.
constexpr float kMaxRandomPhase = 10;     // Radians.
constexpr float kSinkStep = 0.02f;        // Local units a frame, at `sinkSpeed` 1.

namespace {

void AnimateOnSurface(Ref<PlaysetObject> object, bool on) {
  if (Ref<AnimateOnBobSurface> animate = object->GetComponent<AnimateOnBobSurface>()) animate->Animate(on);
}

}  // namespace

void BobStuffOnSurface::OnEditorValidate() {
  // The base goes first, as it fills in the `bobTransform` on which the surface is looked up.
  BobBehaviour::OnEditorValidate();
  if (!surface) surface = bobTransform->GetComponent<ComponentContainer>();
  if (!collider && surface) collider = surface->GetComponent<Collider>();
}

void BobStuffOnSurface::OnCreate() {
  if (BobMode != BobModeEnum::Bounce) return;
  gravity_ = Physics::kGravity.y * kBounceGravityScale * speed;
  // From v² = 2gh, the speed that just reaches `height`. With gravity_ at -30 and a height of 1 it
  // is √60, about 7.75, which gives launches from 6.97 to 8.52. Worked out only here, so a later
  // change of `height` or `speed` does not alter the bounce.
  float launch = std::sqrt(-2 * gravity_ * height);
  velocityMin_ = (1 - kBounceSpread) * launch;
  velocityMax_ = (1 + kBounceSpread) * launch;
}

void BobStuffOnSurface::OnActivate() {
  startupTime_ = Time::Now();
  if (collider) {
    // The world corners are brought into this node's space, because Setup and Sink compare them
    // with local positions.
    Bounds bounds = collider->WorldBounds();
    localBottom_ = transform()->InverseTransformPoint(bounds.Min()).y;
    localTop_ = transform()->InverseTransformPoint(bounds.Max()).y;
  }
  DepthSort& sorter = surface->DepthSorting;
  sorter.OnAttachPost.Add(this, &BobStuffOnSurface::OnAttachToSurface);
  sorter.OnDetachPost.Add(this, &BobStuffOnSurface::OnDetachFromSurface);
  sorter.OnAttachedToChildPost.Add(this, &BobStuffOnSurface::OnAttachToChildOfSurface);
  sorter.OnDetachedFromChildPre.Add(this, &BobStuffOnSurface::OnDetachFromChildOfSurface);
}

void BobStuffOnSurface::OnDeactivate() {
  // The surface may be gone by now, and its events with it.
  if (!surface) return;
  DepthSort& sorter = surface->DepthSorting;
  sorter.OnAttachPost.Remove(this, &BobStuffOnSurface::OnAttachToSurface);
  sorter.OnDetachPost.Remove(this, &BobStuffOnSurface::OnDetachFromSurface);
  sorter.OnAttachedToChildPost.Remove(this, &BobStuffOnSurface::OnAttachToChildOfSurface);
  sorter.OnDetachedFromChildPre.Remove(this, &BobStuffOnSurface::OnDetachFromChildOfSurface);
}

void BobStuffOnSurface::ChangeFacialExpressionSettings(bool forceExpression, CharacterExpression expression) {
  ForceFacialExpression = forceExpression;
  FacialExpression = expression;
  // Backwards, so that removing an entry does not skip the next one. Bobbers not yet set up have
  // no faces gathered; they get the new settings when LateTick sets them up.
  for (int i = bobbingObjects_.Count() - 1; i >= 0; --i) {
    Bobber& bobber = bobbingObjects_[i];
    if (!bobber.object) {
      bobbingObjects_.RemoveAt(i);
    } else if (bobber.hasBeenSetup) {
      bobber.AnimateFaces(expression);
      bobber.ForceStopBlinking(forceExpression);
    }
  }
}

void BobStuffOnSurface::OnAttachToSurface(Ref<ComponentContainer> container) {
  Ref<PlaysetObject> object = container.As<PlaysetObject>();
  if (!object) return;
  if (isSinkingEnabled && !object->ShouldIFloat()) {
    // The depth is worked out once, at the place where the object was put down.
    sinkingObjects_.Set(object->node(), GetLocalSinkPosY(object));
    return;
  }
  bobbingObjects_.Add({.object = object});
  AnimateOnSurface(object, true);
}

// An object may have learnt to float, or forgotten how, while it was on the surface: it leaves both tables.
void BobStuffOnSurface::OnDetachFromSurface(Ref<ComponentContainer> container) {
  Ref<PlaysetObject> object = container.As<PlaysetObject>();
  if (!object) return;
  sinkingObjects_.Remove(object->node());
  int index = bobbingObjects_.FindIndex([&](const Bobber& bobber) { return bobber.object == object; });
  if (index < 0) return;
  AnimateOnSurface(object, false);
  // Blinking has to be given back before the entry goes, since the entry alone remembers which
  // parts were active.
  if (ForceFacialExpression) bobbingObjects_[index].ForceStopBlinking(false);
  bobbingObjects_.RemoveAt(index);
}

void BobStuffOnSurface::OnAttachToChildOfSurface(Ref<ComponentContainer> container) {
  Bobber* carrier = CarrierOf(container);
  if (!carrier) return;
  // A carrier can receive content before LateTick has seen it at rest, and forcing faces needs its
  // lists. Its start is out of step whenever this happens, not just after activation.
  if (!carrier->hasBeenSetup) Setup(*carrier, /*shouldRandomizeTimeOffset=*/true);
  carrier->AddHierarchy(container->node());
  if (ForceFacialExpression) ForceFaces(*carrier);
}

void BobStuffOnSurface::OnDetachFromChildOfSurface(Ref<ComponentContainer> container) {
  // The carrier is found through the node's parents, so this has to run while the content still
  // hangs below it.
  if (Bobber* carrier = CarrierOf(container)) carrier->RemoveHierarchy(container->node(), ForceFacialExpression);
}

// The pointer leads into bobbingObjects_: use it before anything is added to or removed from that
// list. Null when the container is on no bobber.
BobStuffOnSurface::Bobber* BobStuffOnSurface::CarrierOf(Ref<ComponentContainer> container) {
  for (Bobber& bobber : bobbingObjects_) {
    if (bobber.object && container->node()->IsChildOf(bobber.object->node())) return &bobber;
  }
  return nullptr;
}

void BobStuffOnSurface::LateTick() {
  // Sinking waits too while the bob is off or paused.
  if (!ShouldBob()) return;
  for (int i = bobbingObjects_.Count() - 1; i >= 0; --i) {
    Bobber& bobber = bobbingObjects_[i];
    if (!bobber.object) {
      bobbingObjects_.RemoveAt(i);
      continue;
    }
    const PlaysetObject& object = *bobber.object;
    // Something held, falling or moved to another parent is left to whatever moves it. Its bobTime
    // stands still meanwhile, and a newcomer gets its origin only once it has landed.
    if (object.node()->Parent() != surface->node() || object.IsFalling || object.IsBeingTouched()) continue;
    if (!bobber.hasBeenSetup) {
      // What is there from the start gets a random phase. What is put down later starts at phase
      // 0, where the wave is 0, so a bobbing object does not jump.
      Setup(bobber, startupTime_ > Time::Now() - kRandomPhaseWindow);
      if (ForceFacialExpression) ForceFaces(bobber);
    }
    // Speed is applied to each step and not to the total, so changing it alters the pace without a
    // leap in phase.
    bobber.bobTime += Time::Delta() * speed;
    Move(bobber);
  }
  if (isSinkingEnabled) Sink();
}

void BobStuffOnSurface::Setup(Bobber& bobber, bool shouldRandomizeTimeOffset) const {
  const PlaysetObject& object = *bobber.object;
  bobber.hasBeenSetup = true;
  bobber.origin = XY(object.node()->LocalPosition());
  bobber.bobTime = shouldRandomizeTimeOffset ? Random::Float(0, kMaxRandomPhase) : 0;
  // Moves the origin so that the whole swing fits. With a top of 2, a bottom of 0 and a height of
  // 0.5, an origin at 1.8 comes down to 1.5 and one at 0.2 goes up to 0.5.
  if (height > 0) {
    if (ClampMode == ClampModeEnum::ClampToTop) {
      bobber.origin.y = localTop_ - RestHeight(object);
    } else if (collider) {  // In a shallow collider, the top wins.
      if (bobber.origin.y > localTop_ - height) {
        bobber.origin.y = localTop_ - height;
      } else if (bobber.origin.y < localBottom_ + height) {
        bobber.origin.y = localBottom_ + height;
      }
    }
  }
  // A launch speed of its own keeps each object from bouncing in step with the others.
  if (BobMode == BobModeEnum::Bounce) bobber.bounceVelocityY = Random::Float(velocityMin_, velocityMax_);
  bobber.faces = object.GetComponentsInChildren<FaceAnimator>(Search::IncludeInactive);
  bobber.AddBlinks(object.node());
}

// The offset from the object's origin to its underside. Subtracting it from a level stands the
// object on that level: with an offset of -0.5 and a level of 2, the origin belongs at 2.5.
float BobStuffOnSurface::RestHeight(const PlaysetObject& object) const {
  return object.GroundBox()->GetOffsetToBottom().y;
}

void BobStuffOnSurface::ForceFaces(Bobber& bobber) const {
  bobber.AnimateFaces(FacialExpression);
  bobber.ForceStopBlinking(true);
}

void BobStuffOnSurface::Move(Bobber& bobber) const {
  Vec2 position;
  if (BobMode == BobModeEnum::Bob) {
    float wave = std::sin(bobber.bobTime) * height;  // Both axes follow the same wave, downwards first.
    position = bobber.origin - Vec2(wave, wave);
  } else {
    position = {bobber.origin.x, Bounce(bobber)};
  }
  // An axis that is switched off is not written, so other code may move the object along it.
  if (bobX) CSTransform::SetLocalX(bobber.object->node(), position.x);
  if (bobY) CSTransform::SetLocalY(bobber.object->node(), position.y);
}

// The bounce never dies down: every rebound leaves at about the nominal launch speed.
float BobStuffOnSurface::Bounce(Bobber& bobber) const {
  float deltaTime = Time::SmoothDelta();
  // Velocity is updated before position, and position continues from where the node is now. Only
  // the velocity is carried from frame to frame in the bobber.
  float velocity = bobber.bounceVelocityY + gravity_ * deltaTime;
  float y = bobber.object->node()->LocalPosition().y + deltaTime * velocity;
  if (y < bobber.origin.y) {
    // The part of the step that went below the origin is mirrored above it: with the origin at 1,
    // a y of 0.9 becomes 1.1. The speed is then turned upwards and varied by up to a tenth, and
    // the clamp stops those variations from adding up over many rebounds.
    y = 2 * bobber.origin.y - y;
    float rebound = -velocity * Random::Float(1 - kBounceSpread, 1 + kBounceSpread);
    velocity = Clamp(rebound, velocityMin_, velocityMax_);
  }
  bobber.bounceVelocityY = velocity;
  return y;
}

void BobStuffOnSurface::Sink() {
  for (Ref<Node> sinking : sinkingObjects_.Keys()) {
    if (!sinking) {
      sinkingObjects_.Remove(sinking);
      continue;
    }
    float target = sinkingObjects_[sinking];
    float y = sinking->LocalPosition().y;
    // Moves down only, and the maximum stops it from passing the target: at a sinkSpeed of 1, a y
    // of 1.01 with a target of 1 would reach 0.99 and is held at 1. An infinite target, from a
    // polygon with no edge there, leaves the object where it is.
    if (y > target) CSTransform::SetLocalY(sinking, std::max(y - kSinkStep * sinkSpeed, target));
  }
}

float BobStuffOnSurface::GetLocalSinkPosY(Ref<PlaysetObject> object) const {
  float bottom = 0;
  if (collider.Is<BoxCollider>()) {
    // A box has a level floor, so x does not matter; a polygon's floor depends on where the object
    // is headed.
    bottom = localBottom_;
  } else if (collider.Is<PolygonCollider>()) {
    bottom = BottomBelow(object->MoveToX);
  } else {
    Log::Error("unknown collider type: {}", collider ? collider->Class().name : "none");
  }
  return bottom - RestHeight(*object);
}

// The lowest edge of the polygon at that x; the closing edge does not count. Infinite where no edge is.
float BobStuffOnSurface::BottomBelow(float worldX) const {
  Ref<PolygonCollider> polygon = collider.As<PolygonCollider>();
  float x = worldX - polygon->WorldBounds().center.x;
  float bottom = kInfinity;
  for (int i = 0; i + 1 < polygon->Points.Count(); ++i) {
    Vec2 a = polygon->Points[i], b = polygon->Points[i + 1];
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    // The height on the edge at x: from (0, 1) to (4, 3), x = 1 is a quarter of the way along and
    // gives 1.5. The minimum keeps the floor and drops the edges above it.
    bottom = std::min(bottom, Lerp(a.y, b.y, (x - a.x) / (b.x - a.x)));
  }
  return bottom;
}

// Stores each part's Active flag as it is now, for giving back later. It therefore has to run
// before ForceStopBlinking clears the flags, or the cleared state would be the one restored.
void BobStuffOnSurface::Bobber::AddBlinks(Ref<Node> root) {
  for (Ref<PlaysetObject> object : root->GetComponentsInChildren<PlaysetObject>(Search::IncludeInactive)) {
    if (Ref<Character> character = object.As<Character>()) {
      blinks.Add({&character->BlinkBehaviour, character->BlinkBehaviour.Active});
    }
    if (Ref<Pet> pet = object.As<Pet>()) blinks.Add({&pet->BlinkBehaviour, pet->BlinkBehaviour.Active});
  }
}

void BobStuffOnSurface::Bobber::AddHierarchy(Ref<Node> root) {
  faces.AddRange(root->GetComponentsInChildren<FaceAnimator>(Search::IncludeInactive));
  AddBlinks(root);
}

void BobStuffOnSurface::Bobber::RemoveHierarchy(Ref<Node> root, bool hadForcedExpression) {
  // Before setup nothing has been gathered, so there is nothing to take out or give back.
  if (!hasBeenSetup) return;
  for (Ref<FaceAnimator> face : root->GetComponentsInChildren<FaceAnimator>(Search::IncludeInactive)) {
    if (hadForcedExpression) face->SetExpressionAndStay(CharacterExpression::Neutral);
    faces.Remove(face);
  }
  // A blinking part is matched by its node, so the nodes of all departing objects are collected
  // first.
  List<Ref<Node>> leaving;
  for (Ref<PlaysetObject> object : root->GetComponentsInChildren<PlaysetObject>(Search::IncludeInactive)) {
    leaving.Add(object->node());
  }
  for (int i = blinks.Count() - 1; i >= 0; --i) {
    Blinker blinker = blinks[i];
    if (!blinker.part || !leaving.Contains(blinker.part->MyTransform)) continue;
    // A disabled part is dropped from the list without being woken.
    if (hadForcedExpression && blinker.part->Enabled) {
      blinker.part->Active = blinker.wasActive;
      blinker.part->Blink();
    }
    blinks.RemoveAt(i);
  }
}

void BobStuffOnSurface::Bobber::AnimateFaces(CharacterExpression expression) const {
  for (Ref<FaceAnimator> face : faces) {
    if (face) face->SetExpressionAndStay(expression);
  }
}

void BobStuffOnSurface::Bobber::ForceStopBlinking(bool stop) {
  for (int i = blinks.Count() - 1; i >= 0; --i) {
    Blinker blinker = blinks[i];
    if (!blinker.part) {
      blinks.RemoveAt(i);
    } else if (stop || !blinker.part->Enabled) {
      blinker.part->Active = false;
    } else {
      // The remembered flag is restored rather than set to true, so a part that was already
      // inactive stays so. The neutral expression replaces the forced one.
      blinker.part->Active = blinker.wasActive;
      blinker.part->Blink();
      if (blinker.part->Animator) blinker.part->Animator->SetExpressionAndStay(CharacterExpression::Neutral);
    }
  }
}
