/*
 * Searches for ground on which an object can stand, and works out the position that puts its foot
 * there. A search pass takes a trial pose, gathers hits from the corners, the centre and a box
 * cast, then drops or moves those that would be hidden. The passes share the clamping code, which
 * measures the object in its present pose, so the pose has to be set before anything is measured.
 * `OnCreate` must have run first, because the tag, water and sorting checks read the owner. The
 * clamp area is shared by all detectors until `CleanUp`.
 */
#include "placement/CollisionDetector.h"

#include "engine/physics/Physics.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "objects/Container.h"
#include "objects/PlaysetObject.h"
#include "objects/Trash.h"
#include "placement/SceneBlocker.h"
#include "placement/VudizSurface.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(CollisionDetector, KeloComponent, GroundCollisionBox, AltWidthCollisionBox, LayerMask);

namespace {

constexpr float kClampTolerance = 0.05f;  ///< A share of the object's width.
constexpr float kGroundSlack = 0.05f;     ///< World units.
constexpr float kGroundProbeHeight = 0.01f;
constexpr float kJustInFront = 0.001f;

/// Puts a node back as it was, after it has been moved to be measured.
class TrialPose {
 public:
  explicit TrialPose(Ref<Node> node)
      : node_(node), position_(node->LocalPosition()), angles_(node->LocalEulerAngles()), scale_(node->LocalScale()) {}
  // A copy would restore the node a second time, at the end of its own scope.
  TrialPose(const TrialPose&) = delete;
  ~TrialPose() {
    node_->SetLocalPosition(position_);
    node_->SetLocalEulerAngles(angles_);
    node_->SetLocalScale(scale_);
  }

  // Passes on x and y alone, so the zero z of a clamped position is not applied.
  void MoveTo(Vec3 position) const { CSTransform::SetXAndY(node_, position.x, position.y); }

 private:
  Ref<Node> node_;
  Vec3 position_, angles_, scale_;
};

// The first point found for a collider wins, so finds at the corners or centre take precedence
// over the box cast.
void AddHitOnce(List<CollisionDetector::CollisionHit>& hits, Ref<Collider> collider, Vec2 point) {
  if (hits.FindIndex([&](const auto& hit) { return hit.collisionCollider == collider; }) < 0) {
    hits.Add({collider, point});
  }
}

}  // namespace

void CollisionDetector::OnCreate(Ref<ComponentContainer> container) {
  layerMaskOriginal_ = LayerMask;
  owner_ = container.As<PlaysetObject>();
  KeloComponent::OnCreate(container);
}

void CollisionDetector::ModifyLayermask(engine::LayerMask layers, bool setState, bool applyToOriginal) {
  LayerMask = Extensions::AddOrRemoveLayers(LayerMask, layers, setState);
  if (applyToOriginal) layerMaskOriginal_ = Extensions::AddOrRemoveLayers(layerMaskOriginal_, layers, setState);
}

bool CollisionDetector::IsInLayerMask(Ref<Node> node, engine::LayerMask mask) {
  // The shift count is kept within 0 to 31. Layer 8 gives 256, which is positive if the mask has
  // that bit; layer 31 gives the sign bit, which turns negative in the cast and fails the test.
  return static_cast<int32_t>(1u << (node->Layer() & 31) & mask) > 0;
}

Ref<CollisionArea> CollisionDetector::GetWidthTestArea() const {
  return AltWidthCollisionBox ? AltWidthCollisionBox : GroundCollisionBox;
}

bool CollisionDetector::IsAllowedToAttach(Ref<ComponentContainer> target) const {
  if (Ref<VudizSurface> surface = target.As<VudizSurface>(); surface && !surface->IsAllowedToAttach(owner_)) {
    return false;
  }
  const Ref<Vimo::TagBehaviour> tags = owner_->TagBehaviour;
  // A list of accepted tags settles the matter alone: an object without tags is refused, and the
  // unaccepted tags are not looked at.
  if (target->AcceptableTagsBehaviour) {
    return tags && tags->MatchesTagInSet(target->AcceptableTagsBehaviour->AcceptableTags);
  }
  return !(target->UnAcceptableTagsBehaviour && tags &&
           tags->MatchesTagInSet(target->UnAcceptableTagsBehaviour->UnAcceptableTags));
}

Vec3 CollisionDetector::GetClampedPosition(Ref<Collider> collider, Vec2 point, Ref<CollisionArea> area,
                                           bool isMirrored) const {
  return GetNonStrictClampedPosition(collider, point, kClampTolerance, area, isMirrored);
}

Vec3 CollisionDetector::GetClampedPositionOverrideX(Ref<Collider> collider, Vec2 point, Ref<CollisionArea> area) const {
  // Clamping starts from the object's present x, so the object has to be moved to the point first.
  // The result is computed before the pose is restored.
  const TrialPose trial(MyTransform);
  CSTransform::SetX(MyTransform, point.x);
  return GetClampedPosition(collider, point, area, collider->transform()->WorldScale().x < 0);
}

// Reads just the y of `point`; the x comes from where the object is now.
Vec3 CollisionDetector::GetNonStrictClampedPosition(Ref<Collider> collider, Vec2 point, float tolerance,
                                                    Ref<CollisionArea> area, bool isMirrored) const {
  if (!area) area = GroundCollisionBox;
  const Ref<VudizSurface> surface = collider->GetComponent<VudizSurface>();
  const bool isBed = surface && surface->Is(SurfaceCollider::SurfaceType::Bed);
  const Bounds bounds = collider->WorldBounds();
  const float min = bounds.Min().x, max = bounds.Max().x;
  const float width = area->GetVudizWidth();
  float left = area->GetLeftmostVudizPoint().x, right = area->GetRightmostVudizPoint().x;
  if (isMirrored && !isBed) std::swap(left, right);
  // The margin is added only to a push. An object that is already inside stays where it is, even
  // if it is nearer to the edge than the margin.
  const float toMax = width * tolerance + std::abs(max - right);
  const float toMin = width * tolerance + std::abs(min - left);

  // An object that fits is pushed inside the collider, and a wider one until it covers it.
  float x = MyTransform->Position().x;
  // With a 0.05 tolerance and a collider from 0 to 10, an object 2 wide at 9 to 11 moves by -(0.1
  // + 1) and ends at 7.9 to 9.9. On a collider from 0 to 2, one 4 wide at 1 to 5 moves by -(0.2 +
  // 1) and ends at -0.2 to 3.8.
  if (width > bounds.Size().x) {
    x += max > right ? toMax : min < left ? -toMin : 0;
  } else {
    x += max < right ? -toMax : min > left ? toMin : 0;
  }
  // Reflects x about the collider's middle: on a bed from 2 to 10, 4 becomes 8.
  if (isMirrored && isBed) x = min + max - x;
  return {x, point.y + GetOffsetYToTransformVudizPosY(area), 0};
}

float CollisionDetector::GetOffsetYToTransformVudizPosY(Ref<CollisionArea> area) const {
  // With the origin at 3 and the bottom at 2.2 this is 0.8, so ground at 5 puts the origin at 5.8.
  // Rotation and scale change the result.
  return MyTransform->Position().y - (area ? area : GroundCollisionBox)->GetBottomVudizPoint().y;
}

CollisionDetector::LowerCorners CollisionDetector::PresentLowerCorners() const {
  return {GroundCollisionBox->GetBottomLeftVudizPoint(), GroundCollisionBox->GetBottomRightVudizPoint()};
}

CollisionDetector::LowerCorners CollisionDetector::GetLowerCorners(Ref<Collider> collider, Vec2 testPoint) const {
  const TrialPose trial(MyTransform);
  // The corners are read in the clamped pose and returned as world points, which stay valid after
  // the object is put back.
  trial.MoveTo(GetClampedPosition(collider, testPoint));
  return PresentLowerCorners();
}

bool CollisionDetector::CheckFuturePoint(Ref<Collider> collider, Vec2 testPoint, LeftOrRight side) const {
  const LowerCorners corners = GetLowerCorners(collider, testPoint);
  return collider->Contains(side == LeftOrRight::Left ? corners.Left : corners.Right);
}

std::optional<Vec2> CollisionDetector::RaycastDownwards(Vec2 origin, Ref<Collider> collider) const {
  if (!IsInLayerMask(collider->node(), LayerMask)) return std::nullopt;
  const CastHit hit = Physics::CastRayAt(collider, origin, {0, -1});
  return hit ? std::optional(Vec2(origin.x, hit.point.y)) : std::nullopt;
}

void CollisionDetector::SmartCollide() {
  if (!GroundCollisionBox) return;
  for (bool tryClamp : {false, true}) {
    for (bool tryUpwards : {false, true}) {
      const Hits hits = SmartCollideInternal(tryClamp, tryUpwards);
      // The trial pose has ended by now, so listeners find the object where it was before the
      // search.
      if (!hits.Empty()) return OnBoxCastHit.Raise(hits, tryUpwards);
    }
  }
  owner_->DepthSorting.Sort();
}

CollisionDetector::Hits CollisionDetector::SmartCollideInternal(bool tryClamp, bool tryUpwards) {
  const TrialPose trial(MyTransform);
  // Measures the object as it will stand, not as it is held: the surface rotation and original
  // scale decide the foot's width and height.
  CSTransform::SetLocalEulerAngleZ(MyTransform, owner_->SurfaceRotation);
  MyTransform->SetLocalScale(owner_->originalRootObjectScale);
  const bool clamped = tryClamp && MoveIntoScrollArea();

  Hits hits;
  const bool foundStep = FindUnderCorners(hits, tryUpwards);
  // A step down at one end takes precedence over lifting the object to its centre.
  if (!foundStep) FindAroundCenter(hits);
  FindByBoxCast(hits, tryUpwards);
  // Hits found after moving into the scroll area are returned without the check for hiding
  // scenery.
  if (clamped) return hits;
  // Runs backwards, so that removing a hit does not shift those still to be checked.
  for (int i = hits.Count() - 1; i >= 0; --i) {
    if (!KeepInSight(hits[i])) hits.RemoveAt(i);
  }
  return hits;
}

/// Tells whether the object was outside.
bool CollisionDetector::MoveIntoScrollArea() {
  const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
  if (!scroller) return false;
  if (!clampArea_) clampArea_ = scroller->GetClampArea();
  const auto [left, right] = PresentLowerCorners();
  if (!clampArea_ || (clampArea_->Contains(left) && clampArea_->Contains(right))) return false;

  // Only ever lifts: with the area's bottom at -1, a foot at -1.5 goes up by 0.5, and one above -1
  // keeps its height.
  Vec3 shift(0, std::max(clampArea_->GetBottomVudizPoint().y - right.y, 0.f), 0);
  // With the left end at -4 and the corner at -4.2, the shift is 0.2 + 0.05, which leaves the
  // corner just inside. If both corners stick out, the left one decides.
  if (const float toLeftEnd = scroller->GetLeftMostClampX() - left.x; toLeftEnd > 0) {
    shift.x = toLeftEnd + kGroundSlack;
  } else if (const float toRightEnd = scroller->GetRightMostClampX() - right.x; toRightEnd < 0) {
    shift.x = toRightEnd - kGroundSlack;
  }
  MyTransform->SetPosition(MyTransform->Position() + shift);
  return true;
}

/// Finds the ground that the foot is in already. Tells whether one end hangs over a lower part of the same ground.
bool CollisionDetector::FindUnderCorners(Hits& hits, bool upwards) const {
  const auto [left, right] = PresentLowerCorners();
  bool foundStep = false;
  for (Ref<SurfaceCollider> surface : VudizSurface::VudizColliders) {
    const Ref<Collider> collider = surface->GetCollider2D();
    if (!IsOpenGround(*surface, LayerMask)) continue;
    const bool hasLeft = collider->Contains(left), hasRight = collider->Contains(right);
    if (hasLeft && hasRight) hits.Add({collider, left});
    // From here on, exactly one end is inside the collider, and the search goes downwards.
    if (upwards || hasLeft == hasRight) continue;
    const std::optional<Vec2> below = RaycastDownwards(hasLeft ? right : left, collider);
    if (!below || below->y >= left.y) continue;
    // The ground under the hanging end counts only if the other end is still inside the collider
    // once the foot is lowered. With the foot at 2 and ground at 1.5 under the right end, the left
    // corner is tested at 1.5.
    if (!CheckFuturePoint(collider, *below, hasLeft ? LeftOrRight::Left : LeftOrRight::Right)) continue;
    hits.Add({collider, *below});
    foundStep = true;
  }
  return foundStep;
}

/// An object that is held in front of a table top is lifted onto it.
void CollisionDetector::FindAroundCenter(Hits& hits) const {
  const Vec2 center = GroundCollisionBox->GetVudizCenter();
  for (Ref<SurfaceCollider> surface : VudizSurface::VudizColliders) {
    const Ref<Collider> collider = surface->GetCollider2D();
    // Normal ground is masked out, so an object whose centre is merely over it is not lifted.
    if (!IsOpenGround(*surface, LayerMask & ~SurfaceCollider::LayerFlags::Normal)) continue;
    if (!collider->Contains(center)) continue;
    // Tries the foot at the height of the centre: a box from 2 to 3 is tested with its bottom at
    // 2.5, and both corners must still be inside.
    const auto [left, right] = GetLowerCorners(collider, center);
    if (collider->Contains(left) && collider->Contains(right)) AddHitOnce(hits, collider, center);
  }
}

bool CollisionDetector::IsOpenGround(const SurfaceCollider& surface, engine::LayerMask layers) const {
  // The collider is tested first, so callers may use it once this has passed. Surfaces on the
  // object itself are left out, or it could land on its own parts.
  return surface.GetCollider2D() && IsInLayerMask(surface.MyTransform, layers) &&
         !surface.MyTransform->IsChildOf(MyTransform) && IsAllowedToAttach(surface.Owner);
}

void CollisionDetector::FindByBoxCast(Hits& hits, bool upwards) const {
  const Vec2 start = GroundCollisionBox->GetBottomCenterVudizPoint();
  // A thin strip as wide as the foot, cast from its bottom, meets ground under any part of it and
  // not just under the corners.
  const Vec2 size(GroundCollisionBox->GetVudizWidth(), kGroundProbeHeight);
  for (const CastHit& cast : Physics::CastBoxAll(start, size, 0, {0, upwards ? 1 : -1}, kInfinity, LayerMask)) {
    if (!CanLandOn(cast.collider)) continue;
    const std::optional<Vec2> point = upwards ? cast.point : LowerToFit(cast.collider, cast.point);
    if (point) AddHitOnce(hits, cast.collider, *point);
  }
}

bool CollisionDetector::CanLandOn(Ref<Collider> collider) const {
  if (collider->WorldBounds().Size().x < GroundCollisionBox->GetWidth()) return false;
  if (collider->node()->Layer() == Physics::kIgnoredLayer || collider->node()->IsChildOf(MyTransform)) return false;
  const Ref<ComponentContainer> target = collider->GetComponent<ComponentContainer>();
  return (target.Is<VudizSurface>() || target.Is<Trash>() || target.Is<Container>()) && IsAllowedToAttach(target);
}

/// On uneven ground, goes down to where both ends of the foot have support.
std::optional<Vec2> CollisionDetector::LowerToFit(Ref<Collider> collider, Vec2 point) const {
  const auto [left, right] = GetLowerCorners(collider, XY(MyTransform->Position()));
  auto dropsBelow = [&](Vec2 corner) {
    const std::optional<Vec2> ground = RaycastDownwards(corner, collider);
    // Ground within the slack of the present point does not count as lower. This keeps small bumps
    // from moving the point.
    if (!ground || ground->y + kGroundSlack >= point.y) return false;
    point = *ground;
    return true;
  };
  // Both calls of `dropsBelow` may lower `point`, so their order matters. From 2, ground at 1.5 on
  // the right gives 1.5; the left then has to be below 1.45 to lower it further.
  const bool fitsAtRight = dropsBelow(right) && CheckFuturePoint(collider, point, LeftOrRight::Left);
  // `dropsBelow` comes first in the condition because it must run even if the right end fits
  // already. A hit is given up when the left end lowers the point and neither check finds support.
  if (dropsBelow(left) && !fitsAtRight && !CheckFuturePoint(collider, point, LeftOrRight::Right)) return std::nullopt;
  return point;
}

/// Moves a hit that scenery or a wider object would hide to the ground in front of that. False when there is none.
bool CollisionDetector::KeepInSight(CollisionHit& hit) const {
  const TrialPose trial(MyTransform);
  trial.MoveTo(GetClampedPosition(hit.collisionCollider, hit.collisionPoint));
  // Read anew for each check, since the first may have moved the hit to a collider at another
  // depth.
  auto depth = [&] { return hit.collisionCollider->transform()->Position().z; };

  List<Ref<CollisionArea>> blockers;
  if (SceneBlocker::DoesOverlapWithSceneBlockersCollecting(GroundCollisionBox, depth(), blockers) &&
      !CheckBlockerBottomAndUpdateCollisionHit(LowestYInAreaSet(blockers), hit)) {
    return false;
  }
  List<Ref<CollisionArea>> widerObjects;
  return !DepthSort::SmallerThanOtherObject(owner_, owner_->DepthSorting.SortArea, depth(), widerObjects) ||
         CheckBlockerBottomAndUpdateCollisionHit(LowestYInAreaSet(widerObjects), hit);
}

float CollisionDetector::LowestYInAreaSet(const List<Ref<CollisionArea>>& areas) const {
  if (areas.Empty()) throw Fault("No areas in the set!");
  // A floating object is placed by the water line, whatever the areas' bottoms are.
  return owner_->IsInWater() ? owner_->waterLineHeight : CollisionArea::LowestYInSet(areas);
}

bool CollisionDetector::CheckBlockerBottomAndUpdateCollisionHit(float y, CollisionHit& hit) const {
  // The foot of a floating object is below the line: with a height of 2, a float height of 0.25
  // and y at 3, the ends are tested at 2.5.
  const float draught = owner_->IsInWater() ? GroundCollisionBox->GetVudizHeight() * owner_->WaterFloatHeight : 0;
  const Vec2 left(GroundCollisionBox->GetLeftmostVudizPoint().x, y - draught);
  const Vec2 right(GroundCollisionBox->GetRightmostVudizPoint().x, y - draught);
  for (Ref<SurfaceCollider> surface : VudizSurface::VudizColliders) {
    const Ref<Collider> collider = surface->GetCollider2D();
    if (!collider || !IsInLayerMask(surface->MyTransform, LayerMask)) continue;
    if (surface->MyTransform->IsChildOf(MyTransform)) continue;
    Bounds reach = collider->WorldBounds();
    reach.Expand(2 * kGroundSlack);
    if (reach.Min().x > left.x || reach.Max().x < right.x || reach.Min().y > y || reach.Max().y < y) continue;
    auto supports = [&](Vec2 end) {
      // An edge that runs right at this height may miss the exact point, so a little above or
      // below will do.
      return collider->Contains(end - Vec2(0, kGroundSlack)) || collider->Contains(end + Vec2(0, kGroundSlack));
    };
    if (!supports(left) || !supports(right)) continue;
    // Lies slightly lower than the line, which puts the object in front of what would hide it. The
    // hit is changed only on success, and the first surface that supports both ends is taken.
    hit = {collider, (left + right) / 2.f - Vec2(0, kJustInFront)};
    return true;
  }
  return false;
}

std::optional<CollisionDetector::PolygonEdge> CollisionDetector::GetHighestEdgeVerticesCrossingPointX(
    Ref<PolygonCollider> polygon, Vec2 point) {
  const Vec2 origin = XY(polygon->transform()->Position());
  std::optional<PolygonEdge> highest;
  for (int i = 0; i + 1 < polygon->Points.Count(); ++i) {
    int leftIndex = i, rightIndex = i + 1;
    // The span test and the interpolation need the smaller x first. The indices are swapped too,
    // so they still lead to the right vertices.
    if (polygon->Points[leftIndex].x > polygon->Points[rightIndex].x) std::swap(leftIndex, rightIndex);
    const Vec2 left = origin + polygon->Points[leftIndex], right = origin + polygon->Points[rightIndex];
    if (point.x < left.x || point.x > right.x) continue;
    // On an edge from (0, 1) to (4, 3), x = 1 is a quarter of the way and gives 1.5. Of two
    // equally high edges, the earlier is kept.
    const float y = Lerp(left.y, right.y, InverseLerp(left.x, right.x, point.x));
    if (!highest || y > highest->HighestY) highest = {left, right, leftIndex, rightIndex, y};
  }
  return highest;
}

Vec3 CollisionDetector::GetPositionWithTopEdgePositionY(Ref<PolygonCollider> polygon, Vec2 point) const {
  // The edge serves only to test the x. The height is that of `point`, which is returned without
  // the offset when no edge spans it.
  if (GetHighestEdgeVerticesCrossingPointX(polygon, point)) point.y += GetOffsetYToTransformVudizPosY();
  return WithZ(point);
}
