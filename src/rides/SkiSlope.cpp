/*
 * Slides objects down the top edges of a polygon. A landing builds a SkiingObject, which is kept
 * unless its edge runs uphill; detaching removes it. Each Tick decides from the edge found in the
 * last frame whether the object is on the ground or in the air, sets its direction and speed,
 * moves it, and then refreshes the edge for its new place, so this order matters. A run ends when
 * no edge is left or the object rests on the last one, and EndRun hands it to the end surface.
 */
#include "rides/SkiSlope.h"

#include "engine/physics/Collider.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/CollisionDetector.h"

DESCRIBE(SkiSlope::VertexEvent, void, StartIndex, EndIndex, ShouldForceObjectToEdgeY, ShouldForceSpeed, NewSpeed,
         ShouldOverrideDrag, NewDrag, ShouldOverrideGravity, NewGravity);
DESCRIBE(SkiSlope, VudizSurface, baseSpeed, drag, gravity, endSurface, vertexEvents, slopeDirection, polygonCollider);

namespace {

constexpr Vec2 kDown{0, -1};
constexpr float kInitialSpeedScale = 150;
constexpr float kAirSpeedGain = 4;
constexpr float kRestingMove = 0.01f;  ///< In x, in a frame on the last edge.
constexpr float kNoEdgeHeight = -100000;

}  // namespace

bool SkiSlope::VertexEvent::Covers(int leftIndex, int rightIndex) const {
  const int low = std::min(StartIndex, EndIndex), high = std::max(StartIndex, EndIndex);
  return leftIndex >= low && leftIndex <= high && rightIndex >= low && rightIndex <= high;
}

SkiSlope::SkiingObject::SkiingObject(const SkiSlope& slope, Ref<PlaysetObject> skier) : Skier(skier) {
  isFastMover = skier->HasTag(Tag::FastScroller);
  isFastMoverIfTappableOn = skier->HasTag(Tag::FastScrollerWhenTappableOn);
  if (auto item = skier.As<Item>()) {
    skierTappable = &item->Tappable;
    // Noted at landing, so only a later switch-on counts as a change in SetNewGroundSpeed.
    WasFastMover = IsFastMover();
  }
  skierOffset = WithZ(skier->GroundBox()->GetBottomCenterVudizPoint() - XY(skier->transform()->Position()));
  // SlopeDirection is still 0 here, so UpdateEdgePos returns at once and EdgePosY keeps the height
  // the detector gave.
  CalculateSurface(slope);
  // The gap at landing is kept for the whole run: edge 10 and feet 9.8 give 0.2, so on the ground
  // an edge at 8 puts the feet at 7.8.
  offsetToSlopeMaxY = EdgePosY - (skier->transform()->Position().y + skierOffset.y);
  if (SlopeMod >= 0) {
    SetInitialSpeed(slope);
    SlopeDirection = slope.slopeDirection;
  }
}

Vec2 SkiSlope::SkiingObject::GetPos() const { return XY(Skier->transform()->Position() + skierOffset); }

void SkiSlope::SkiingObject::SetPos(Vec2 newPos) {
  CSTransform::SetXAndY(Skier->transform(), newPos.x - skierOffset.x, newPos.y - skierOffset.y);
}

void SkiSlope::SkiingObject::SetPosY(float newPosY) { CSTransform::SetY(Skier->transform(), newPosY - skierOffset.y); }

bool SkiSlope::SkiingObject::IsFastMover() const {
  return isFastMover || (isFastMoverIfTappableOn && skierTappable && skierTappable->IsOn());
}

void SkiSlope::SkiingObject::SetInitialSpeed(const SkiSlope& slope) {
  // SlopeMod is the sine of the slope's angle: at 30 degrees, a baseSpeed of 1 gives 0.5 * 150 =
  // 75, or 375 for a fast mover.
  Speed = std::abs(SlopeMod) * slope.baseSpeed * GetSpeedMod() * kInitialSpeedScale;
}

bool SkiSlope::SkiingObject::CalculateSurface(const SkiSlope& slope) {
  const Vec2 position = XY(Skier->transform()->Position());
  if (auto edge = CollisionDetector::GetHighestEdgeVerticesCrossingPointX(slope.polygonCollider, position)) {
    leftVertex = edge->Left;
    rightVertex = edge->Right;
    LeftVertexIndex = edge->LeftIndex;
    RightVertexIndex = edge->RightIndex;
    EdgePosY = edge->HighestY;
  } else {
    // Zero vertices are how UpdateEdgePos knows that there is no edge.
    leftVertex = rightVertex = {};
    EdgePosY = kNoEdgeHeight;
  }
  // Downhill is the slope's way; a slope of no direction leaves the last one.
  const int direction = slope.slopeDirection;
  if (direction == 1) SurfaceDirection = Normalized(rightVertex - leftVertex);
  if (direction == -1) SurfaceDirection = Normalized(leftVertex - rightVertex);
  // For a run to the right, an edge from (0, 10) to (3, 6) gives the direction (0.6, -0.8) and 0.8
  // here; a rising edge gives a negative value.
  SlopeMod = Dot(SurfaceDirection, kDown);
  return UpdateEdgePos();
}

bool SkiSlope::SkiingObject::UpdateEdgePos() {
  if (SlopeDirection == 0) return false;
  // Nothing under it: the run ends here, whichever way it goes.
  const bool noEdge = leftVertex.y == 0 && rightVertex.y == 0;
  const float x = Skier->transform()->Position().x;
  const float width = rightVertex.x - leftVertex.x;
  // Left unclamped so that Tick can see that a vertex has been passed; only the share used for the
  // height is clamped. On an edge from x 2 to 6, x 3 gives 0.25.
  const float t = width == 0 ? 1 : (x - leftVertex.x) / width;
  if (SlopeDirection == 1) {
    if (noEdge) return false;
    ProgressToRightVertex = t;
    EdgePosY = leftVertex.y + (rightVertex.y - leftVertex.y) * Clamp01(t);
    return true;
  }
  // Past the right end 1 - t turns negative; giving 1 makes Tick look for a new edge.
  ProgressToLeftVertex = 1 - t < 0 ? 1 : 1 - t;
  if (noEdge) return false;
  EdgePosY = rightVertex.y + (leftVertex.y - rightVertex.y) * Clamp01(ProgressToLeftVertex);
  return true;
}

// The brake works on x alone; on the ground ClampPosToGround puts y back on the edge in the next
// frame.
float SkiSlope::SkiingObject::SetPosBasedOnSpeed(float modX) {
  if (CurrentDirection == Vec2{}) return 0;
  const Vec2 feet = GetPos();
  const float dt = Time::Delta();
  const Vec2 moved{feet.x + dt * CurrentDirection.x * Speed * modX, feet.y + dt * CurrentDirection.y * Speed};
  SetPos(moved);
  return std::abs(moved.x - feet.x);
}

void SkiSlope::OnActivate() {
  VudizSurface::OnActivate();
  OnObjectLandedOnThis.Add(this, &SkiSlope::OnObjectAttachedAndLanded);
  OnDetachPost.Add(this, &SkiSlope::OnDetachThing);
}

void SkiSlope::OnDeactivate() {
  VudizSurface::OnDeactivate();
  OnObjectLandedOnThis.Remove(this, &SkiSlope::OnObjectAttachedAndLanded);
  OnDetachPost.Remove(this, &SkiSlope::OnDetachThing);
}

void SkiSlope::OnFirstFrame() {
  VudizSurface::OnFirstFrame();
  if (!polygonCollider) polygonCollider = GetComponent<PolygonCollider>();
  if (!polygonCollider) return Log::Error("{} is missing it's polygon collider!", NodeName());
  float least = 10000, most = -10000;
  for (int i = 0; i < polygonCollider->Points.Count(); ++i) {
    const float x = polygonCollider->Points[i].x;
    if (x < least) least = x, leftMostVertexIndex = i;
    if (x > most) most = x, rightMostVertexIndex = i;
  }
}

void SkiSlope::OnObjectAttachedAndLanded(Ref<PlaysetObject> thing) {
  if (!thing || !thing->HasTag(Tag::CanUseSkiSlope) || !polygonCollider) return;
  SkiingObject object(*this, thing);
  // One that lands on an uphill edge stays where it is.
  if (object.SlopeDirection == slopeDirection) skiingObjects.Add(std::move(object));
}

void SkiSlope::OnDetachThing(Ref<ComponentContainer> thing) {
  if (!thing || !thing->HasTag(Tag::CanUseSkiSlope)) return;
  const int index = skiingObjects.FindIndex([&](const SkiingObject& o) { return o.Skier == thing; });
  if (index >= 0) skiingObjects.RemoveAt(index);
}

// Where events overlap, the first in the list wins.
const SkiSlope::VertexEvent* SkiSlope::EventFor(const SkiingObject& object) const {
  for (const VertexEvent& event : vertexEvents) {
    if (event.Covers(object.LeftVertexIndex, object.RightVertexIndex)) return &event;
  }
  return nullptr;
}

void SkiSlope::ClampPosToGround(SkiingObject& object) const {
  object.SetPosY(object.EdgePosY - object.offsetToSlopeMaxY);
  object.CurrentDirection = object.SurfaceDirection;
}

void SkiSlope::SetNewGroundSpeed(SkiingObject& object, const VertexEvent* event) const {
  const float dt = Time::Delta();
  if (event && event->ShouldForceSpeed) {
    object.Speed = event->NewSpeed * object.GetSpeedMod() * dt;
    return;
  }
  const float sign = Sign(object.Speed);
  const float lost = event && event->ShouldOverrideDrag ? event->NewDrag : drag;
  // WasFastMover is not cleared again, so this boost comes once a run at most.
  if (!object.WasFastMover && object.IsFastMover()) {
    object.WasFastMover = true;
    object.SetInitialSpeed(*this);
  }
  // The drag comes off once a frame, whatever the frame's length.
  object.Speed = object.Speed + dt * object.SlopeMod * baseSpeed * object.GetSpeedMod() - sign * lost;
}

void SkiSlope::SetNewAirSpeedAndDirection(SkiingObject& object, const VertexEvent* event) const {
  const float dt = Time::Delta();
  const float g = (event && event->ShouldOverrideGravity ? event->NewGravity : gravity) * object.GetGravityMod();
  // Not normalized again: (0.6, -0.8) with a share of 0.5 becomes (0.3, -0.9).
  object.CurrentDirection = LerpUnclamped(object.CurrentDirection, kDown, Clamp01(g * dt));
  object.Speed += g * kAirSpeedGain * dt;
}

float SkiSlope::GetBrakeMod(const SkiingObject& object, float speedSign) const {
  if (speedSign < 0 && object.LeftVertexIndex == leftMostVertexIndex) return object.ProgressToLeftVertex;
  // On a run to the right, x slows as the last vertex nears: progress 0.75 leaves a quarter.
  if (speedSign > 0 && object.RightVertexIndex == rightMostVertexIndex) return 1 - object.ProgressToRightVertex;
  return 1;
}

void SkiSlope::Tick() {
  for (int i = 0; i < skiingObjects.Count();) {
    SkiingObject& o = skiingObjects[i];
    if (!o.Skier) {
      skiingObjects.RemoveAt(i);
      continue;
    }
    const VertexEvent* event = EventFor(o);
    // Feet above the edge's height mean flight: where the edge falls away faster than the last
    // move went down, the object takes off.
    const bool onGround = o.GetPos().y <= o.EdgePosY || (event && event->ShouldForceObjectToEdgeY);
    if (onGround) {
      ClampPosToGround(o);
      SetNewGroundSpeed(o, event);
    } else {
      SetNewAirSpeedAndDirection(o, event);
    }
    const float moved = o.SetPosBasedOnSpeed(GetBrakeMod(o, Sign(o.Speed)));
    bool onEdge = o.UpdateEdgePos();
    // The old edge is used up, so the fresh lookup decides whether the run goes on.
    if (o.ProgressToRightVertex >= 1 || o.ProgressToLeftVertex >= 1) onEdge = o.CalculateSurface(*this);

    // What still flies over the last edge comes down on it before it rests.
    const bool resting = onGround && moved < kRestingMove;
    bool ended = !onEdge;
    if (o.SlopeDirection == 1) ended |= resting && o.RightVertexIndex == rightMostVertexIndex;
    if (o.SlopeDirection == -1) ended |= resting && o.LeftVertexIndex == leftMostVertexIndex;
    if (!ended) {
      // Only a kept object advances the index, as RemoveAt brings the next one to i.
      ++i;
      continue;
    }
    // Copied out first, as o refers to the element that RemoveAt takes away.
    const SkiingObject done = o;
    skiingObjects.RemoveAt(i);
    EndRun(done);
  }
}

void SkiSlope::EndRun(const SkiingObject& object) const {
  object.Skier->DepthSorting.DetachFromParentDepthSorter();
  Ref<VudizSurface> end = endSurface ? endSurface->GetComponent<VudizSurface>() : nullptr;
  if (!end) return Log::Error("{} is missing it's end surface!", NodeName());
  // The point passed is the feet, not the object's position.
  object.Skier->MoveToCollider(object.GetPos(), &end->SurfaceCollider);
}
