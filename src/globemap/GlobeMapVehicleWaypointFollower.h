#pragma once

#include "globemap/GlobeMapVehicleWaypoint.h"
#include "objects/ComponentContainer.h"

class GlobeMapVehicleAnimationController;

/// A car or other vehicle of the map: it keeps to the right of the roads of its district's waypoints, picks a road
/// at random at each waypoint, slows for turns and speeds up after them, and waits where a waypoint says so.
class GlobeMapVehicleWaypointFollower : public ComponentContainer {
 public:
  using WaypointReference = GlobeMapVehicleWaypoint::WaypointReference;

  static constexpr float PATH_MIN_SIMILARITY_TO_NOT_COUNT_AS_TURN = 0.95f;
  static constexpr float MIN_PATH_DISTANCE = 0.001f;
  static constexpr float SCALE_SPEED_X = 5, SCALE_SPEED_Y = 7;

  static inline List<Ref<GlobeMapVehicleWaypointFollower>> allVehicles;

  float speedMin = 1;
  float accelerationForce = 0.5f;
  float decelerationForce = 0.5f;

  static void SetGlobalTimeMod(float mod) { globalTimeMod = mod; }
  static float GlobalTimeMod() { return globalTimeMod; }
  /// Whether the turn from one road onto the other counts as a turn.
  static bool PathsCountAsTurn(Vec2 direction1, Vec2 direction2);

  void SetNewPath(Ref<GlobeMapVehicleWaypoint> start);
  WaypointReference GetTargetWaypointReference(const WaypointReference& from, Ref<GlobeMapVehicleWaypoint> avoid);
  void UpdateSorting();
  void UpdateAnimation();
  Vec2 GetRightHandSideOffset(Ref<GlobeMapVehicleWaypoint> start, Ref<GlobeMapVehicleWaypoint> target) const;
  void GetUpdatedWaypointPositions();
  void ScheduleScaleUp(float delay);

  bool IsSortedAhead() const { return DepthSorting.SortInHierarchy == DepthSort::SortOrder::AheadParent; }
  const WaypointReference& CurrentPathStart() const { return currentPathStart; }
  const WaypointReference& CurrentPathTarget() const { return currentPathTarget; }
  float SpeedMod() const { return speedMod; }
  float CurrentSpeed() const { return currentSpeed; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnEditorValidate() override;

 private:
  void Tick() override;
  void LateTick() override;
  Vec2 Direction() const;

  static inline float globalTimeMod = 1;

  WaypointReference currentPathStart, currentPathTarget, nextPathStart, nextPathTarget;
  bool isOnFirstPath = false, isStartATurn = false, isTargetATurn = false;
  float currentPathStartWaitTime = 0, timeWaited = 0, currentSpeed = 0, speedMod = 0;
  float timeToTarget = 0, timeToMinSpeed = 0, currentPathLength = 0, distanceTraveledOnPath = 0;
  float distanceToTarget = 0, progressTowardTarget = 0;
  Vec2 currentPathStartRightPos, currentPathTargetRightPos, intersectionPos, previousIntersectionPosLocal;
  Vec2 currentPathRightHandSideOffset, nextPathRightHandSideOffset;
  Ref<GlobeMapVehicleAnimationController> animationController;
  Ref<GlobeMapVehicleWaypoint> currentParentWaypoint, previousParentWaypoint;
  bool isScaling = false;
  float scaleDelay = 0;
  bool canDrive = false;
};
