#pragma once

#include <string>

#include "engine/Engine.h"
#include "frame/RangeFloat.h"

class CollisionArea;
class ComponentContainer;
class GlobeDistrict;
class GlobeMapVehicleWaypointFollower;

/// A point of a district's road network. Roads leave it for its connected waypoints, and a vehicle that comes to it
/// may wait a while before it drives on.
class GlobeMapVehicleWaypoint : public Behaviour {
 public:
  /// Its value is also the road's speed limit, in units a second.
  enum class RoadType { None = 0, Alley = 1, DirtRoad = 2, Street = 4, Highway = 5 };
  enum class WaypointOccupation { None = 0, Earmarked = 1, Occupied = 2 };

  /// A road to a waypoint.
  struct WaypointReference {
    Ref<GlobeMapVehicleWaypoint> Waypoint;
    bool UseThisDepthArea = false;  ///< A vehicle heading here is sorted under this waypoint.
  };

  static inline List<Ref<GlobeMapVehicleWaypoint>> AllWaypoints;

  RoadType Type = RoadType::Street;
  float RoadWidth = 0.4f;
  float probabilityOfUsingWaitTime = 1;
  RangeFloat waitTimeRange;
  bool ShouldOnlyAllowOneVehicleToPass = false;
  Ref<GlobeMapVehicleWaypointFollower> CurrentlyAllowedVehicle;
  WaypointOccupation OccupationStatus = WaypointOccupation::None;
  List<WaypointReference> ConnectedWaypoints;
  bool HasDrawnPaths = false;

  Ref<CollisionArea> DepthArea;
  Ref<::ComponentContainer> ComponentContainer;
  List<Ref<GlobeMapVehicleWaypointFollower>> ChildVehicles;  ///< In drawing order.

  float GetSpeedLimit() const { return static_cast<float>(Type); }
  /// Whether its district is shown.
  bool IsActive() const;
  Vec2 GetVudizPos();
  float GetRandomizedWaitTime() const;
  void TryRemoveWaypointFromConnections(Ref<GlobeMapVehicleWaypoint> waypoint);
  void TryReplaceWaypointInConnections(Ref<GlobeMapVehicleWaypoint> oldWaypoint,
                                       Ref<GlobeMapVehicleWaypoint> newWaypoint);
  void UpdateName();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void OnEditorValidate() override { UpdateName(); }

 private:
  void LateTick() override;

  Ref<GlobeDistrict> ownerDistrict;
  float lastTimeFetchedVudizPos = -1;
  Vec2 cachedVudizPos;
};
