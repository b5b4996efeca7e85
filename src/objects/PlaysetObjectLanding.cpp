/*
 * Finds a surface for an object, drops it there and settles it. Cast hits arrive in
 * FindRelevantSurface, which passes the first one that admits and fits the object to
 * MoveToCollider. AimAt then sets the goal, and the MoveAccelerated routine moves towards it frame
 * by frame until FinishLanding branches by surface type and raises the landing events.
 * MovingToSurface names the target from the start of the fall to the landing, and curFallSpeed
 * carries the speed between steps, negative on the way down. The last methods adjust water, ice
 * and mirroring when the object changes parents.
 */
#include "characters/Hand.h"
#include "creator/AgeSetting.h"
#include "engine/physics/Physics.h"
#include "objects/HitSurface.h"
#include "objects/Item.h"
#include "objects/MovementCurve.h"
#include "objects/PlaysetObject.h"
#include "objects/StainMaker.h"
#include "objects/TrialPose.h"
#include "placement/IceSurface.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "puzzles/Pet.h"

using SurfaceType = SurfaceCollider::SurfaceType;

// Negative, as downward speeds are, so the fall is capped with max: -51 becomes -50.
constexpr float kMaxFallSpeed = -50;
constexpr float kFallGravityFactor = 6;
// Half the factor of a free fall, so a sliding object gains speed half as fast.
constexpr float kSlideGravityFactor = 3;
/// The share of its width by which an object's middle may stick out over the edge of a surface.
constexpr float kAllowedOverhang = 0.2f;

void PlaysetObject::BoxCastDown() { VudizCollisionDetector.SmartCollide(); }

void PlaysetObject::FindRelevantSurface(const CollisionHits& hits, bool goingUp) {
  const auto age = HasTag(Tag::Mechcrump) ? AgeSetting::Adult : AgeSetting::None;
  // The first hit that passes the tests wins. If none does, no motion starts and the object stays
  // where it is.
  for (const auto& [surface, collider, point] : HitsInOrder<VudizSurface>(hits, goingUp)) {
    // While attached to water it can land only in water; to land elsewhere it must be detached
    // first.
    if (IsInWater() && surface->SurfaceCollider.Type != SurfaceType::Water) continue;
    if (!surface->IsAllowedToAttach(this, age)) continue;
    if (std::optional<Vec2> place = FitOnSurface(surface, collider, point)) {
      return MoveToCollider(*place, &surface->SurfaceCollider);
    }
  }
}

/// The point to land at, unless the surface is too narrow.
std::optional<Vec2> PlaysetObject::FitOnSurface(Ref<VudizSurface> surface, Ref<Collider> collider, Vec2 point) {
  const SurfaceCollider& top = surface->SurfaceCollider;
  const Bounds bounds = collider->WorldBounds();
  // The object is moved and turned below just to be measured; the point is what counts.
  TrialPose trial(transform());
  if (top.Type == SurfaceType::SkiSlope) {
    // A slope has no single top height, so the height is taken from the polygon's top edge. Its
    // collider must therefore be a polygon.
    point = XY(VudizCollisionDetector.GetPositionWithTopEdgePositionY(collider.As<PolygonCollider>(), point));
  }
  if (top.Type == SurfaceType::Water && transform()->Position().y < bounds.Min().y) {
    // An object whose origin is below the bottom of the water aims higher, by half its box's half
    // height, kept between 1 and 2. A half height of 3 adds 1.5, and one of 1 adds 1.
    point.y += Clamp(0.5f * GroundBox()->GetBounds().extents.y, 1, 2);
  } else {
    transform()->SetPosition(VudizCollisionDetector.GetClampedPosition(collider, point));
  }
  if (surface->AllowWiderObjects) return point;

  // Turning changes the width, so it is turned as it would lie on this surface before the box is
  // measured.
  CSTransform::SetLocalEulerAngleZ(transform(), top.ShouldUseShelfRotation()   ? GetShelfRotation()
                                                : top.ShouldUseStackRotation() ? GetStackRotation()
                                                                               : SurfaceRotation);
  const float width = GroundBox()->GetVudizWidth();
  const float offCentre = std::abs(GroundBox()->GetVudizCenter().x - bounds.center.x);
  // On a surface 5 wide, an object 2 wide fits while its middle is at most 2.5 + 0.4 = 2.9 from
  // the surface's middle.
  if (width > bounds.Size().x || offCentre > bounds.extents.x + kAllowedOverhang * width) return std::nullopt;
  return point;
}

void PlaysetObject::MoveToCollider(Vec2 point, Ref<SurfaceCollider> surface) {
  Ref<Collider> collider = surface->GetCollider2D();
  // LandingPoint may leave the object turned. The angles are put back below, so that TurnTo can
  // turn it gradually during the fall.
  const Vec3 angles = transform()->LocalEulerAngles();
  DepthSorting.SortAtFutureY(AimAt(LandingPoint(point, surface) + surface->ChildPositionOffset, surface));
  auto carrier = collider->GetComponent<ComponentContainer>();
  if (carrier && carrier->DepthSorting.SortingType != DepthSort::SortType::None) {
    DepthSorting.AttachToParentDepthSorter(collider->transform());
  }
  transform()->SetLocalEulerAngles(angles);

  // Must be set before the routine starts, because MoveAccelerated reads its surface from here.
  MovingToSurface = surface;
  StopCountedRoutine(moveAcceleratedRoutine);
  moveAcceleratedRoutine = StartCountedRoutine(MoveAccelerated());
  // For a bed the turn is left to GoToBed.
  if (surface->Type != SurfaceType::Bed) TurnTo(SurfaceRotation);
}

/// On a plain surface this leaves the object turned as it will lie, for the measurements that follow.
Vec2 PlaysetObject::LandingPoint(Vec2 point, Ref<SurfaceCollider> surface) {
  Ref<Collider> collider = surface->GetCollider2D();
  switch (surface->Type) {
    case SurfaceType::Bed: return GetBedPos(collider, point, surface->GetVudizSurface()->BedHeadSide);
    case SurfaceType::Chair:
    case SurfaceType::Sofa: return GetSitPos(collider, point, surface->Type);
    case SurfaceType::SkiSlope: return point;
    default:
      // AimAt may read the height of the ground box next, and that depends on this turn.
      CSTransform::SetLocalEulerAngleZ(transform(), SurfaceRotation);
      return XY(VudizCollisionDetector.GetClampedPosition(collider, point));
  }
}

Vec2 PlaysetObject::ClampedAsItLies(Ref<Collider> collider, Vec2 point) {
  TrialPose trial(transform(), SurfaceRotation);
  return XY(VudizCollisionDetector.GetClampedPosition(collider, point));
}

Vec2 PlaysetObject::GetBedPos(Ref<Collider> collider, Vec2 point, DirectionX) {
  return ClampedAsItLies(collider, point);
}

Vec2 PlaysetObject::GetSitPos(Ref<Collider> collider, Vec2 point, SurfaceType) {
  return ClampedAsItLies(collider, point);
}

void PlaysetObject::GoToBed(DirectionX) { TurnTo(SurfaceRotation); }

/// Sets the goal of the fall, and gives the height to be sorted at.
float PlaysetObject::AimAt(Vec2 goal, Ref<SurfaceCollider> surface) {
  if (surface->Type == SurfaceType::Ice) {
    IceSurface = surface->GetCollider2D()->GetComponent<::IceSurface>();
    // With an ice surface set, the late tick has work to do again, so the object must not stay at
    // rest.
    Wake();
    IceSurface->MoveToIceCollider(this, goal);
    return goal.y;
  }
  if (surface->Type == SurfaceType::Water && ShouldIFloat()) {
    SetMoveTo(goal.x, ModWaterHeight(goal.y, surface));
    // A floating object is sorted at its waterline, not its bottom: at height 2, 4 tall and half
    // under water, it sorts at 4. In shallow water it sorts at 2.
    return surface->isShallow ? MoveToY : MoveToY + GroundBox()->GetVudizHeight() * WaterFloatHeight;
  }
  // Landing on other ground ends the sideways movement, while water leaves it as it is.
  if (surface->Type != SurfaceType::Water) MoveVelocity = 0;
  SetMoveTo(goal.x, goal.y);
  return goal.y;
}

Routine PlaysetObject::MoveAccelerated() {
  const Ref<SurfaceCollider> surface = MovingToSurface;
  const Ref<Node> ground = surface->GetCollider2D()->transform();
  const Vec2 start = XY(transform()->Position());
  IsFalling = true;

  // The goal is kept in the surface's space, so that a moving surface carries it along.
  Vec2 goal{MoveToX, MoveToY};
  Vec3 localGoal;
  {
    TrialPose trial(ground);
    ground->SetEulerAngles({});
    localGoal = ground->InverseTransformPoint(WithZ(goal));
  }
  Ref<MovementCurve> slide = surface->Owner->GetComponent<MovementCurve>();
  // If the curve does not take this starting point, the object falls to the surface in the usual
  // way.
  if (slide && !slide->ShouldSlide(start)) slide = nullptr;
  if (slide) goal = {surface->GetCollider2D()->WorldBounds().Max().x, slide->GetGoalY()};

  // The starting speed is used up here, so the next fall begins from rest unless it is set again.
  curFallSpeed = std::exchange(MoveAcceleratedStartSpeed, 0);
  // Leaves the water only for a drop deeper than its floating depth: an object 2 tall that floats
  // half under detaches when it has more than 1 to fall.
  if (IsInWater() && start.y - goal.y > GroundBox()->GetVudizHeight() * WaterFloatHeight) DetachFromWater();
  const Ref<Vimo::TagBehaviour> tags = surface->Owner->TagBehaviour;
  const float gravity =
      (tags ? tags->GetGravityMod() : 1) * Physics::kGravity.y * (slide ? kSlideGravityFactor : kFallGravityFactor);

  // An object already at its goal skips the loop but still goes through FinishLanding, with fell
  // false.
  const bool falls = !Approximately(start, goal);
  bool hasWaited = false;
  // The surface is tested on each pass, as it may go away while the routine waits for a frame.
  while (falls && surface) {
    if (!slide) goal = XY(ground->TransformPoint(localGoal));
    curFallSpeed = std::max(curFallSpeed + gravity * Time::Delta(), kMaxFallSpeed);
    if (StepTowards(goal, slide)) break;
    hasWaited = true;
    co_await NextFrame();
  }
  // Waits at least one frame even when there is nothing to fall, so the landing does not clear
  // MovingToSurface before OnRelease has used it.
  if (!hasWaited) co_await NextFrame();

  IsFalling = false;
  if (surface) {
    FinishLanding(surface, falls);
  } else {
    // The surface went away during the fall, so another is looked for from here.
    BoxCastDown();
  }
}

/// True once it has arrived.
bool PlaysetObject::StepTowards(Vec2 goal, Ref<MovementCurve> slide) {
  const Vec2 position = XY(transform()->Position());
  const Vec2 away = Normalized(position - goal);
  // The direction points away from the goal and the speed is negative, so this moves towards it:
  // from (0, 5) to goal (0, 0) at -10 with a 0.02 second frame gives (0, 4.8).
  Vec2 next = position + away * curFallSpeed * Time::Delta();
  if (slide) next = slide->GetNextPosition(position, curFallSpeed).value_or(next);

  // Zero or less means that this step reached or passed the goal. From 0.1 above it, a step of 0.2
  // ends 0.1 below, so the object is put exactly on the goal.
  const bool arrives = Dot(next - goal, away) <= 0;
  if (arrives) next = goal;
  CSTransform::SetXAndY(transform(), next.x, next.y);
  if (slide) DepthSorting.SortAtFutureY(arrives ? kInfinity : next.y);
  return arrives;
}

void PlaysetObject::FinishLanding(Ref<SurfaceCollider> surface, bool fell) {
  Drag.SetDragging(false);
  if (surface->Type == SurfaceType::Ice) {
    IceSurface->BounceWhenDropped(this, surface, curFallSpeed);
  } else if (surface->Type == SurfaceType::Water) {
    LandInWater(surface);
  } else {
    LandOnSolid(surface, fell);
  }
  if (auto* item = dynamic_cast<Item*>(this)) {
    if (PlayRandomClip* sound = item->OnHitSurfaceSound.Find()) sound->Play();
  }
  OnLandedOnSurface(surface->GetVudizSurface());

  // Cleared before the event, so that a handler can start a new move without losing its target
  // here.
  MovingToSurface = nullptr;
  PostMoveAccelerated.Raise(this);
  PostMoveAccelerated.Clear();
  CheckForEventAreas();
}

void PlaysetObject::LandOnSolid(Ref<SurfaceCollider> surface, bool fell) {
  AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::DropDown, AudioType);
  const float bounceTime = std::max(kBounceTime, curFallSpeed * 0.014f);
  const float bounceHeight = std::max(kBounceHeight, curFallSpeed * 0.055f);
  curFallSpeed = std::abs(curFallSpeed);

  Ref<VudizSurface> ground = surface->GetVudizSurface();
  // Without a surface, or on one with a leg to hide, there is neither bounce nor stain.
  if (!ground || ground->LegToHide != DirectionX::None) return;
  StartCountedRoutine(Bounce(ground, bounceTime, bounceHeight));
  // An object that fell stains at once; one that was already in place stains after the bounce
  // time.
  if (ground->MyStainMaker) OnStain.Raise(this, ground->MyStainMaker, fell ? 0 : bounceTime);
}

void PlaysetObject::OnLandedOnSurface(Ref<VudizSurface> surface) {
  if (surface) {
    const bool isWater = surface->SurfaceCollider.Type == SurfaceType::Water;
    auto* item = dynamic_cast<Item*>(this);
    // A fishing jar dipped into stocked water has had its dip already: it came up with a creature and its water, or
    // let them go together.
    const bool dipped = item && item->LiquidHolder.CanFish && !surface->FishableItemTemplateReferences.Empty();
    if (isWater && item && item->LiquidHolder.Enabled && !dipped) {
      item->LiquidHolder.AddLiquid(*surface->WaterContents, false);
    }
    // Water washes off mud even without the tag.
    if (isWater || surface->HasTag(Tag::RemoveMud)) CleanMudFromChildren();
  }
  // Raised without a surface too, so handlers must accept an empty one.
  OnObjectLandedOnSurface.Raise(surface);
}

void PlaysetObject::CleanMudFromChildren() {
  for (Ref<Pet> pet : GetComponentsInChildren<Pet>()) pet->Dirtiness.MakeClean(false);
}

bool PlaysetObject::RecursiveCheckParentCanCleanMud(Ref<Node> start) {
  // The starting node counts as well, and either the tag or a carrier that is in water is enough.
  for (Ref<Node> each = start; each; each = each->Parent()) {
    auto container = each->GetComponent<ComponentContainer>();
    if (container && container->HasTag(Tag::RemoveMud)) return true;
    if (auto object = container.As<PlaysetObject>(); object && object->IsInWater()) return true;
  }
  return false;
}

void PlaysetObject::OnAttachTo(Ref<ComponentContainer> newParent) {
  if (Ref<DepthSort> base = DepthSorting.CurrentBaseSorter; base && base->MyTransform) {
    Ref<PlaysetObject> carrier = base->MyTransform->GetComponent<PlaysetObject>();
    // When the base sorter's node is no playset object, the outermost base object above takes its
    // place.
    if (!carrier) carrier = GetBasiestPlaysetObject();
    if (carrier) carrier->UpdateWaterlineWhenThingAttach(this);
  }
  auto surface = newParent.As<VudizSurface>();
  // A negative world width would show the object flipped, so it is flipped once more. Beds are
  // left out of this.
  if (surface && surface->SurfaceCollider.Type != SurfaceType::Bed && surface->transform()->WorldScale().x < 0) {
    ScaleComponent.Mirror(!ScaleComponent.Mirrored);
  }
  OnAttachedTo.Raise(newParent);
  // Landing on the ice is no reason to leave it.
  if (IceSurface && newParent != IceSurface->surface) {
    IceSurface->OnAttachTo(this);
    MoveVelocity = 0;
  }
}

void PlaysetObject::OnDetachFrom(Ref<ComponentContainer> oldParent) {
  // Mirroring ends when it leaves a parent, except on leaving a hand.
  if (ScaleComponent.Mirrored && !oldParent.Is<Hand>()) ScaleComponent.Mirror(false);
  OnDetachedTo.Raise(oldParent);
  if (oldParent && GetBasiestPlaysetObject(oldParent->transform())) SetWaterShader(false);
}

Ref<PlaysetObject> PlaysetObject::GetBasiestPlaysetObject(Ref<Node> start) {
  if (!start) start = transform();
  Ref<PlaysetObject> outermost = IsBase() && start == transform() ? this : nullptr;
  for (Ref<Node> each = start->Parent(); each; each = each->Parent()) {
    // Later matches replace earlier ones, so the walk up to the root ends with the outermost. A
    // start node other than its own is not tested itself.
    if (auto object = each->GetComponent<PlaysetObject>(); object && object->IsBase()) outermost = object;
  }
  return outermost;
}
