/*
 * Drives a vehicle along the waypoint network, on the right-hand side of its roads. SetNewPath
 * always plans two roads, the current one and the next, because the corner between them, the
 * braking and the reservation of single-vehicle waypoints need to know what follows. LateTick
 * waits, drives and, at the end of a road, calls SetNewPath to move the plan on by one. Positions
 * are worked out anew from the waypoints while driving, so the vehicle keeps to its road if the
 * waypoints move.
 */
#include "globemap/GlobeMapVehicleWaypointFollower.h"

#include <cmath>

#include "frame/CSTransform.h"
#include "globemap/GlobeMapVehicleAnimationController.h"
#include "globemap/MapDraw.h"

DESCRIBE(GlobeMapVehicleWaypointFollower, ComponentContainer, speedMin, accelerationForce, decelerationForce);

namespace {

Vec2 Normalised(Vec2 v) {
  const float length = Length(v);
  // Two points in the same place give a zero vector instead of a division by zero.
  return length > 0 ? v / length : Vec2();
}

}  // namespace

// Expects unit vectors. A right angle gives 0, while the same or the opposite direction gives 1,
// so turning straight back is no turn by this test; SetNewPath handles that case itself.
bool GlobeMapVehicleWaypointFollower::PathsCountAsTurn(Vec2 direction1, Vec2 direction2) {
  return std::abs(Dot(direction1, direction2)) < PATH_MIN_SIMILARITY_TO_NOT_COUNT_AS_TURN;
}

void GlobeMapVehicleWaypointFollower::OnCreate() {
  ComponentContainer::OnCreate();
  animationController = GetComponent<GlobeMapVehicleAnimationController>();
}

void GlobeMapVehicleWaypointFollower::OnActivate() { allVehicles.Add(this); }

void GlobeMapVehicleWaypointFollower::OnDeactivate() { allVehicles.Remove(this); }

void GlobeMapVehicleWaypointFollower::OnEditorValidate() {
  DepthSorting.SortingType = DepthSort::SortType::Internal;
  DepthSorting.SortInHierarchy = DepthSort::SortOrder::AheadParent;
  DepthSorting.SortArea = nullptr;
}

void GlobeMapVehicleWaypointFollower::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  const Ref<Node> parent = node()->Parent();
  const Ref<GlobeMapVehicleWaypoint> start = parent ? parent->GetComponent<GlobeMapVehicleWaypoint>() : nullptr;
  // Without a waypoint as its parent the vehicle has no place to start from. It returns before
  // canDrive is set, and LateTick does nothing while that is false.
  if (!start) {
    Log::Error("{} needs to be parented to a GlobeMapVehicleWaypoint!", node()->Name);
    return;
  }
  canDrive = true;
  SetNewPath(start);
}

// Draws a random road out of a waypoint. The way back is held in reserve for when no other road is
// open, and single-vehicle waypoints taken by another vehicle are left out. The result is empty if
// there is neither.
GlobeMapVehicleWaypointFollower::WaypointReference GlobeMapVehicleWaypointFollower::GetTargetWaypointReference(
    const WaypointReference& from, Ref<GlobeMapVehicleWaypoint> avoid) {
  List<WaypointReference> candidates;
  WaypointReference backup;
  bool hasBackup = false;
  const Ref<GlobeMapVehicleWaypointFollower> self(this);
  for (const WaypointReference& road : from.Waypoint->ConnectedWaypoints) {
    if (!road.Waypoint) continue;
    // Positions are compared too, so a different waypoint lying on the same spot also counts as
    // the way back.
    if (avoid && (road.Waypoint == avoid || road.Waypoint->GetVudizPos() == avoid->GetVudizPos())) {
      backup = road;  // The way back.
      hasBackup = true;
      continue;
    }
    const Ref<GlobeMapVehicleWaypoint> waypoint = road.Waypoint;
    if (!waypoint->ShouldOnlyAllowOneVehicleToPass ||
        waypoint->OccupationStatus == GlobeMapVehicleWaypoint::WaypointOccupation::None ||
        waypoint->CurrentlyAllowedVehicle == self) {
      candidates.Add(road);
    }
  }
  if (avoid && !hasBackup) {
    Log::Error("{}, traveling from {}, failed to find it's backup waypoint: {}", node()->Name,
               from.Waypoint->node()->Name, avoid->node()->Name);
  }
  Random::Aside aside(MapDraw::chance);
  const WaypointReference result = candidates.Empty() ? backup : candidates[Random::Int(0, candidates.Count())];
  // The reservation is made with the choice, so another vehicle choosing later sees the waypoint
  // as taken.
  if (result.Waypoint && result.Waypoint->ShouldOnlyAllowOneVehicleToPass &&
      result.Waypoint->OccupationStatus == GlobeMapVehicleWaypoint::WaypointOccupation::None) {
    result.Waypoint->CurrentlyAllowedVehicle = self;
    result.Waypoint->OccupationStatus = GlobeMapVehicleWaypoint::WaypointOccupation::Earmarked;
  }
  return result;
}

// Given a start, plans from scratch; given null, moves the plan on by one road. A vehicle on A to
// B with C next goes on to B to C, and picks D while avoiding B.
void GlobeMapVehicleWaypointFollower::SetNewPath(Ref<GlobeMapVehicleWaypoint> start) {
  using Occupation = GlobeMapVehicleWaypoint::WaypointOccupation;
  const Ref<GlobeMapVehicleWaypointFollower> self(this);
  if (const Ref<GlobeMapVehicleWaypoint> leaving = currentPathStart.Waypoint;
      leaving && leaving->ShouldOnlyAllowOneVehicleToPass && leaving->OccupationStatus == Occupation::Occupied) {
    // The waypoint behind is released before anything new is chosen, so it is open again to other
    // vehicles from here on.
    if (leaving->CurrentlyAllowedVehicle && leaving->CurrentlyAllowedVehicle != self) {
      Log::Error("{} tried to leave its occupied waypoint, but it was already earmarked by {}! This shouldn't happen!",
                 node()->Name, leaving->CurrentlyAllowedVehicle->node()->Name);
    }
    leaving->OccupationStatus = Occupation::None;
    leaving->CurrentlyAllowedVehicle = nullptr;
  }

  WaypointReference target;
  Ref<GlobeMapVehicleWaypoint> avoid;
  if (start) {
    isOnFirstPath = true;
    currentPathStart = {start, false};
    target = GetTargetWaypointReference(currentPathStart, nullptr);
    avoid = start;
  } else {
    avoid = nextPathStart.Waypoint;
    target = nextPathTarget;
    isOnFirstPath = false;
    currentPathStart = nextPathStart;
  }
  if (!target.Waypoint) return;  // A waypoint with no roads: the vehicle stays.
  currentPathTarget = nextPathStart = target;
  // Called after the target is settled, as it looks one road further. With a single-vehicle
  // waypoint there, this is where it gets earmarked.
  nextPathTarget = GetTargetWaypointReference(target, avoid);

  const Vec2 startPos = currentPathStart.Waypoint->GetVudizPos();
  const Vec2 targetPos = currentPathTarget.Waypoint->GetVudizPos();
  // Still the corner worked out on the road just finished. It is stored relative to the waypoint,
  // so that it moves along with it.
  previousIntersectionPosLocal = intersectionPos - startPos;
  distanceTraveledOnPath = 0;
  distanceToTarget = Length(targetPos - startPos);
  progressTowardTarget = 0;
  // Drawn once per road; LateTick counts timeWaited up to it before the vehicle sets off.
  currentPathStartWaitTime = currentPathStart.Waypoint->GetRandomizedWaitTime();
  timeWaited = 0;

  if (const Ref<GlobeMapVehicleWaypoint> entered = currentPathStart.Waypoint;
      entered->ShouldOnlyAllowOneVehicleToPass && entered->OccupationStatus == Occupation::Earmarked) {
    if (entered->CurrentlyAllowedVehicle && entered->CurrentlyAllowedVehicle != self) {
      Log::Error("{} went into a waypoint earmarked by {}! This shouldn't happen!", node()->Name,
                 entered->CurrentlyAllowedVehicle->node()->Name);
    }
    // Earmarked while the vehicle was on its way, occupied from now until the next SetNewPath
    // releases it.
    entered->OccupationStatus = Occupation::Occupied;
  }

  // The turn at this start is the one found at the previous target, so it must be carried over
  // before isTargetATurn is overwritten. The first road counts as starting with a turn, which lets
  // the vehicle speed up from rest.
  isStartATurn = isOnFirstPath ? true : isTargetATurn;
  // A dead end and a return to the start both count as turns, since PathsCountAsTurn would take a
  // reversal for a straight line.
  if (!nextPathTarget.Waypoint || startPos == nextPathTarget.Waypoint->GetVudizPos()) {
    isTargetATurn = true;
  } else {
    isTargetATurn = PathsCountAsTurn(Normalised(targetPos - startPos),
                                     Normalised(nextPathTarget.Waypoint->GetVudizPos() - targetPos));
  }
  UpdateSorting();
  if (distanceToTarget > MIN_PATH_DISTANCE) UpdateAnimation();
}

Vec2 GlobeMapVehicleWaypointFollower::GetRightHandSideOffset(Ref<GlobeMapVehicleWaypoint> start,
                                                             Ref<GlobeMapVehicleWaypoint> target) const {
  if (!start || !target) return {};
  const Vec2 d = Normalised(target->GetVudizPos() - start->GetVudizPos());
  // Turns the direction a quarter clockwise: straight up, (0, 1), becomes (1, 0). The offset is
  // half the road's width, blended by progress; between widths of 0.4 and 0.8 it is 0.3 halfway
  // along.
  const Vec2 right(d.y, -d.x);
  return right * Lerp(start->RoadWidth, target->RoadWidth, progressTowardTarget) * 0.5f;
}

void GlobeMapVehicleWaypointFollower::GetUpdatedWaypointPositions() {
  currentPathRightHandSideOffset = GetRightHandSideOffset(currentPathStart.Waypoint, currentPathTarget.Waypoint);
  nextPathRightHandSideOffset = GetRightHandSideOffset(nextPathStart.Waypoint, nextPathTarget.Waypoint);
  const Vec2 startPos = currentPathStart.Waypoint->GetVudizPos();
  if (isOnFirstPath) {
    currentPathStartRightPos = startPos + currentPathRightHandSideOffset;
  } else {
    // Later roads begin at the corner saved by SetNewPath rather than at the lane's own start.
    currentPathStartRightPos = startPos + previousIntersectionPosLocal;
  }
  currentPathTargetRightPos = currentPathTarget.Waypoint->GetVudizPos() + currentPathRightHandSideOffset;
  const Vec2 nextStart = nextPathStart.Waypoint->GetVudizPos() + nextPathRightHandSideOffset;
  // The midpoint between the end of this lane and the start of the next. For roads 0.4 wide that
  // go up to (0, 0) and then right, the points (0.2, 0) and (0, -0.2) give (0.1, -0.1).
  intersectionPos = (currentPathTargetRightPos + nextStart) * 0.5f;
  currentPathLength = Length(currentPathTargetRightPos - currentPathStartRightPos);
}

Vec2 GlobeMapVehicleWaypointFollower::Direction() const {
  return Normalised(currentPathTarget.Waypoint->GetVudizPos() - currentPathStart.Waypoint->GetVudizPos());
}

void GlobeMapVehicleWaypointFollower::UpdateSorting() {
  currentPathRightHandSideOffset = GetRightHandSideOffset(currentPathStart.Waypoint, currentPathTarget.Waypoint);
  nextPathRightHandSideOffset = GetRightHandSideOffset(nextPathStart.Waypoint, nextPathTarget.Waypoint);
  const Ref<GlobeMapVehicleWaypoint> parent =
      currentPathTarget.UseThisDepthArea ? currentPathTarget.Waypoint : currentPathStart.Waypoint;
  previousParentWaypoint = currentParentWaypoint;
  // Removed before it is added, so a vehicle that stays under the same waypoint is not listed
  // twice.
  if (previousParentWaypoint) previousParentWaypoint->ChildVehicles.Remove(this);
  parent->ChildVehicles.Add(this);
  currentParentWaypoint = parent;
  const bool leftwards = Dot(Direction(), Vec2(-1, 0)) > 0;
  // Heading left puts the vehicle behind its waypoint in the sorting; other headings, straight up
  // or down included, put it ahead.
  DepthSorting.SortInHierarchy = leftwards ? DepthSort::SortOrder::BehindParent : DepthSort::SortOrder::AheadParent;
  node()->SetParent(parent->node());
  // Both waypoints changed their children, so both have their thickness worked out again.
  for (Ref<GlobeMapVehicleWaypoint> waypoint : {parent, previousParentWaypoint}) {
    if (waypoint && waypoint->ComponentContainer) waypoint->ComponentContainer->DepthSorting.CalculateBaseThickness();
  }
}

void GlobeMapVehicleWaypointFollower::UpdateAnimation() {
  if (!animationController) return;
  const Vec2 d = Direction();
  // With x before y the angle is measured from straight up and grows clockwise: right is 90, down
  // 180 and left -90.
  animationController->SetAnimationFrameBasedOnAngle(std::atan2(d.x, d.y) * 180 / kPi, globalTimeMod);
}

void GlobeMapVehicleWaypointFollower::ScheduleScaleUp(float delay) {
  scaleDelay = delay;
  isScaling = true;
}

// Runs only after ScheduleScaleUp. The delay is spent first, then width and height approach 1 at
// their own rates, and the flag is cleared once both are near enough.
void GlobeMapVehicleWaypointFollower::Tick() {
  if (!isScaling) return;
  if (scaleDelay > 0) {
    scaleDelay -= Time::Delta();
    return;
  }
  const Vec3 scale = transform()->LocalScale();
  const float x = Lerp(scale.x, 1, Time::Delta() * SCALE_SPEED_X);
  const float y = Lerp(scale.y, 1, Time::Delta() * SCALE_SPEED_Y);
  CSTransform::SetLocalScaleXAndY(transform(), x, y);
  if (Approximately(x, 1) && Approximately(y, 1)) isScaling = false;
}

// The order matters: the wait belongs to the start of a road, and the end of a road is noticed one
// frame after it is reached, before new positions are computed.
void GlobeMapVehicleWaypointFollower::LateTick() {
  if (!canDrive || !currentPathTarget.Waypoint || !currentPathTarget.Waypoint->IsActive()) return;
  const float dt = Time::Delta();
  if (timeWaited < currentPathStartWaitTime) {
    timeWaited += dt;
    return;
  }
  if (progressTowardTarget >= 1) {
    SetNewPath(nullptr);
    return;
  }
  if (globalTimeMod == 0) return;
  GetUpdatedWaypointPositions();
  // The slower end rules the whole road: from a Street, 4, to a DirtRoad, 2, the limit is 2.
  const float limit = std::min(currentPathStart.Waypoint->GetSpeedLimit(), currentPathTarget.Waypoint->GetSpeedLimit());
  timeToTarget = speedMod * limit > 0 ? distanceToTarget / (speedMod * limit) : kInfinity;
  timeToMinSpeed = speedMod / accelerationForce;
  // Braking goes before speeding up, so a short road between two turns still slows down at its
  // end. With neither case speedMod is kept as it was.
  if (isTargetATurn && timeToTarget <= timeToMinSpeed) {
    speedMod = Clamp01(speedMod - dt * decelerationForce);
  } else if (isStartATurn) {
    speedMod = Clamp01(speedMod + dt * accelerationForce);
  }
  // When braking has brought speedMod down to 0, speedMin is what still carries the vehicle to the
  // end.
  currentSpeed = std::max(speedMin, speedMod * limit) * std::trunc(globalTimeMod);
  distanceTraveledOnPath += dt * currentSpeed;
  distanceToTarget = currentPathLength - distanceTraveledOnPath;
  // A road without length counts as finished, so the next frame moves on to the following one.
  progressTowardTarget = currentPathLength > 0 ? distanceTraveledOnPath / currentPathLength : 1;
  // The last step may run past the end; clamping stops the vehicle at the target, and SetNewPath
  // resets the distance.
  const Vec2 at = Lerp(currentPathStartRightPos, currentPathTargetRightPos, Clamp01(progressTowardTarget));
  CSTransform::SetXAndY(transform(), at.x, at.y);
}
