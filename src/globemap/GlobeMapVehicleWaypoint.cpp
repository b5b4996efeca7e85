/*
 * Keeps the road network's nodes: the list of active waypoints, the roads between them and the
 * drawing order of the vehicles parented to them. Followers read positions, wait times and
 * connections from here, and write the occupation fields and ChildVehicles themselves. LateTick
 * then sorts ChildVehicles and the scene's siblings together, so the two orders stay matched.
 */
#include "globemap/GlobeMapVehicleWaypoint.h"

#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapVehicleWaypointFollower.h"
#include "globemap/MapDraw.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(GlobeMapVehicleWaypoint::RoadType, None, Alley, DirtRoad, Street, Highway);
DESCRIBE_ENUM(GlobeMapVehicleWaypoint::WaypointOccupation, None, Earmarked, Occupied);
DESCRIBE(GlobeMapVehicleWaypoint::WaypointReference, void, Waypoint, UseThisDepthArea);
DESCRIBE(GlobeMapVehicleWaypoint, Behaviour, Type, RoadWidth, probabilityOfUsingWaitTime, waitTimeRange,
         ShouldOnlyAllowOneVehicleToPass, ConnectedWaypoints);

void GlobeMapVehicleWaypoint::OnCreate() {
  ownerDistrict = GetComponentInParent<GlobeDistrict>(Search::IncludeInactive);
  DepthArea = GetComponent<CollisionArea>();
  ComponentContainer = GetComponent<::ComponentContainer>();
}

void GlobeMapVehicleWaypoint::OnActivate() { AllWaypoints.Add(this); }

void GlobeMapVehicleWaypoint::OnDeactivate() { AllWaypoints.Remove(this); }

void GlobeMapVehicleWaypoint::OnDestroyed() {
  // Roads leading here are dropped from the listed waypoints, so that no vehicle picks one. The
  // loop runs over a copy, which stays valid if the list changes meanwhile.
  for (Ref<GlobeMapVehicleWaypoint> waypoint : AllWaypoints.Copy()) {
    if (waypoint) waypoint->TryRemoveWaypointFromConnections(this);
  }
}

bool GlobeMapVehicleWaypoint::IsActive() const { return ownerDistrict && ownerDistrict->IsActive(); }

// The position is read once per time stamp; a waypoint moved later in the same frame still answers
// with the earlier one.
Vec2 GlobeMapVehicleWaypoint::GetVudizPos() {
  if (lastTimeFetchedVudizPos != Time::Now()) {
    const Vec3 position = transform()->Position();
    cachedVudizPos = {position.x, position.y};
    lastTimeFetchedVudizPos = Time::Now();
  }
  return cachedVudizPos;
}

float GlobeMapVehicleWaypoint::GetRandomizedWaitTime() const {
  Random::Aside aside(MapDraw::chance);
  // With a probability of 0.25 a draw of 0.1 gives a wait and 0.6 gives none. At 0 there is never
  // a wait.
  if (Random::Value() >= probabilityOfUsingWaitTime) return 0;
  return Random::Float(waitTimeRange.GetMin(), waitTimeRange.GetMax());
}

void GlobeMapVehicleWaypoint::TryRemoveWaypointFromConnections(Ref<GlobeMapVehicleWaypoint> waypoint) {
  const int index = ConnectedWaypoints.FindIndex([&](const WaypointReference& r) { return r.Waypoint == waypoint; });
  if (index < 0) return;
  ConnectedWaypoints.RemoveAt(index);
  UpdateName();
}

// Only the waypoint is swapped, so the road keeps its place and its depth setting. The count is
// unchanged, and so is the name.
void GlobeMapVehicleWaypoint::TryReplaceWaypointInConnections(Ref<GlobeMapVehicleWaypoint> oldWaypoint,
                                                              Ref<GlobeMapVehicleWaypoint> newWaypoint) {
  const int index = ConnectedWaypoints.FindIndex([&](const WaypointReference& r) { return r.Waypoint == oldWaypoint; });
  if (index >= 0) ConnectedWaypoints[index].Waypoint = newWaypoint;
}

void GlobeMapVehicleWaypoint::UpdateName() {
  // Indexed by the enum's value. RoadType skips 3, and the blank entry keeps Street at 4 and
  // Highway at 5.
  static constexpr const char* kNames[] = {"None", "Alley", "DirtRoad", "", "Street", "Highway"};
  node()->Name = fmt::format("Waypoint, {} (Paths = {})", kNames[static_cast<int>(Type)], ConnectedWaypoints.Count());
}

void GlobeMapVehicleWaypoint::LateTick() {
  // The vehicles under it draw in order: those ahead of it first, then the higher ones first.
  for (int i = 1; i < ChildVehicles.Count(); i++) {
    for (int j = i; j > 0; j--) {
      const Ref<GlobeMapVehicleWaypointFollower> later = ChildVehicles[j], earlier = ChildVehicles[j - 1];
      if (!later || !earlier) break;
      const bool laterAhead = later->IsSortedAhead(), earlierAhead = earlier->IsSortedAhead();
      const bool inFront = (earlierAhead && !laterAhead) ||
                           (earlierAhead == laterAhead &&
                            later->transform()->LocalPosition().y > earlier->transform()->LocalPosition().y);
      if (!inFront) break;
      later->transform()->SetSiblingIndex(earlier->transform()->SiblingIndex());
      std::swap(ChildVehicles[j], ChildVehicles[j - 1]);
    }
  }
}
