#pragma once

#include "engine/Engine.h"
#include "globemap/CornerPoint.h"

namespace engine {
class Camera;
}  // namespace engine
class MapApp;
class MapButton;

/// The older app map's camera: it frames the current app's area, can zoom in from an overview of the whole map, and
/// hands the map's hull to the scrolling that keeps it inside.
class MapCamera : public Behaviour {
 public:
  using MapCameraDelegate = Event<>;

  static inline bool ZoomOnNextStart = false;  ///< The start screen sets it before it loads the map.

  MapCameraDelegate OnZoomedIn;
  float BaseZoomLevel = 12;
  float ZoomInDuration = 2;            ///< Seconds.
  float WaitBeforeZoomInDuration = 0;  ///< Seconds.

  bool IsDoneSettingUp() const { return doneSettingUp; }
  float GetTargetZoomForApp(const MapApp& app) const;
  void SingleAppSetup();
  void CenterCameraOnCurrentMapApp();
  void SetUpButtons();

  static CornerPoint::Plane PlaneThrough(Vec3 normal, Vec3 point) { return {normal, -glm::dot(normal, point)}; }
  /// Signed: positive on the side that the normal points to.
  static float PlaneDistance(const CornerPoint::Plane& plane, Vec3 point) {
    return glm::dot(plane.Normal, point) + plane.Distance;
  }

  /// Gift wrapping in the plane: one edge plane for each side of the hull, with normals pointing inwards, and a
  /// corner for each point on it.
  static void MakeConvexPlaneHull(const List<Vec3>& points, List<CornerPoint::Plane>& planes,
                                  List<CornerPoint>& corners);

 protected:
  void OnFirstFrame() override { StartRoutine(StartUp()); }

 private:
  Routine StartUp();
  Routine SetUpVudiz();
  Routine ZoomInOnStartPosition(Vec3 start, float zoom);
  Routine ZoomIn(Vec3 goal, float targetZoom, float zoomTime, float waitTime);

  float invertedAspectRatio = 1;
  Bounds mapBounds;
  List<CornerPoint> mapCorners;
  Ref<Camera> cam;
  List<CornerPoint::Plane> mapPlanes;
  List<Ref<MapButton>> mapButtons;
  bool doneSettingUp = false;
};
