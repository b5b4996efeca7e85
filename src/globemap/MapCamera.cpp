/*
 * Sets the older map's camera up in one routine that starts on the first frame. It measures the
 * current app's areas, builds a hull around their centres, then either centres on the current area
 * at once or plays a zoom from the whole map, and last hands bounds, planes and corners to the
 * scrolling map. Buttons accept touches only after SetUpButtons, which runs at the end of either
 * path.
 */
#include "globemap/MapCamera.h"

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/MapApp.h"
#include "globemap/MapButton.h"
#include "globemap/ScrollingMap.h"
#include "placement/CollisionArea.h"

DESCRIBE(MapCamera, Behaviour, BaseZoomLevel, ZoomInDuration, WaitBeforeZoomInDuration);

namespace {

constexpr float kNarrowestInvertedAspect = 0.5625f;  // A 16:9 screen.

bool HoldsButton(const MapApp& app) { return static_cast<bool>(app.GetComponentInChildren<MapButton>()); }

}  // namespace

// Scales the zoom by the screen's height over width, which StartUp must have set. With a base
// level of 12, a 1024 by 768 screen gives 12 * 0.75 = 9, and a 16:9 screen or a wider one gives 12
// * 0.5625 = 6.75.
float MapCamera::GetTargetZoomForApp(const MapApp& app) const {
  return (app.OverrideCameraZoom > -1 ? app.OverrideCameraZoom : BaseZoomLevel) * invertedAspectRatio;
}

Routine MapCamera::StartUp() {
  invertedAspectRatio =
      std::max(static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()), kNarrowestInvertedAspect);
  cam = GetComponent<Camera>();
  // Collected before SetUpVudiz runs, because SetUpButtons walks this list.
  mapButtons = Scenes::FindAll<MapButton>();
  co_await StartRoutine(SetUpVudiz());
}

Routine MapCamera::SetUpVudiz() {
  List<Vec3> points;
  bool first = true;
  for (const Ref<MapApp> app : MapApp::MapApps) {
    if (!app || app->playsetApp != PlaysetPlugin::GetCurrentApp() || !app->appBounds) continue;
    const Bounds bounds = app->appBounds->GetBounds();
    // The first area replaces the default bounds, which would otherwise be counted as part of the
    // map.
    if (first) mapBounds = bounds;
    mapBounds.Encapsulate(bounds);
    first = false;
    points.Add(WithZ(app->appBounds->GetVudizCenter()));
  }
  // Two points or fewer enclose no area, so the planes and corners are then left as they were.
  if (points.Count() > 2) MakeConvexPlaneHull(points, mapPlanes, mapCorners);

  Ref<MapApp> target = MapApp::CurrentMapApp();
  if (!target || !HoldsButton(*target)) {
    // When the current app's area holds no button, the first area that has one becomes the target;
    // if none has, the target stays as it was.
    const int found = MapApp::MapApps.FindIndex([](Ref<MapApp> app) { return app && HoldsButton(*app); });
    if (found >= 0) target = MapApp::MapApps[found];
  }
  if (target) {
    const Vec3 targetPoint = WithZ(target->appBounds->GetVudizCenter());
    if (ZoomOnNextStart) {
      co_await StartRoutine(ZoomInOnStartPosition(targetPoint, GetTargetZoomForApp(*target)));
      ZoomOnNextStart = false;
    } else {
      SingleAppSetup();
    }
  }
  // Reached only after an awaited zoom has ended, so the scrolling map gets its limits once the
  // camera has arrived.
  if (ScrollingMap::Instance) ScrollingMap::Instance->SetupStuff(mapBounds, cam, mapPlanes, mapCorners, points);
}

void MapCamera::SingleAppSetup() {
  CenterCameraOnCurrentMapApp();
  SetUpButtons();
}

void MapCamera::CenterCameraOnCurrentMapApp() {
  const Ref<MapApp> app = MapApp::CurrentMapApp();
  if (!app || !app->appBounds) return;
  const Vec2 center = app->appBounds->GetVudizCenter();
  const Vec3 at = cam->transform()->Position();
  cam->transform()->SetPosition({center.x, center.y, at.z});
  cam->HalfHeight = GetTargetZoomForApp(*app);
}

void MapCamera::SetUpButtons() {
  for (const Ref<MapButton> button : mapButtons) {
    if (button) button->Setup();
  }
  doneSettingUp = true;
}

Routine MapCamera::ZoomInOnStartPosition(Vec3 start, float zoom) {
  const Vec3 at = cam->transform()->Position();
  cam->transform()->SetPosition({mapBounds.center.x, mapBounds.center.y, at.z});
  // The larger of the two values fits both directions: bounds of 40 by 20 at an aspect of 2 give
  // max(20, 40 / 2) = 20. As this is half the view's height, the view spans twice the bounds.
  cam->HalfHeight = std::max(mapBounds.Size().y, mapBounds.Size().x / cam->Aspect());
  co_await StartRoutine(ZoomIn(start, zoom, ZoomInDuration, WaitBeforeZoomInDuration));
}

Routine MapCamera::ZoomIn(Vec3 goal, float targetZoom, float zoomTime, float waitTime) {
  co_await Seconds{waitTime};
  const Ref<Node> camera = cam->transform();
  const Vec3 start = camera->Position();
  goal.z = start.z;
  const float startSize = cam->HalfHeight;
  for (float t = 0; t < zoomTime;) {
    // Clamping the time makes the last step land exactly on the goal and the target zoom, however
    // long the frame was.
    t = std::min(t + Time::Delta(), zoomTime);
    const float along = zoomTime > 0 ? t / zoomTime : 1;
    const Vec3 at = LerpUnclamped(start, goal, Eased(Ease::InOutCubic, along));
    camera->SetPosition({at.x, at.y, start.z});
    cam->HalfHeight = LerpUnclamped(startSize, targetZoom, Eased(Ease::OutCubic, along));
    co_await NextFrame();
  }
  SetUpButtons();
  OnZoomedIn.Raise();
}

void MapCamera::MakeConvexPlaneHull(const List<Vec3>& points, List<CornerPoint::Plane>& planes,
                                    List<CornerPoint>& corners) {
  planes.Clear();
  corners.Clear();
  int start = 0;
  for (int i = 1; i < points.Count(); ++i) {
    // The lowest point is certain to lie on the hull, so the walk can start and end there.
    if (points[i].y < points[start].y) start = i;
  }
  Vec3 direction{1, 0, 0};
  int current = start;
  // A hull has no more corners than there are points; the bound keeps equal points from circling for ever.
  for (int corner = 0; corner < points.Count(); ++corner) {
    int next = -1;
    float best = -kInfinity;
    Vec3 nextDirection{0};
    for (int i = 0; i < points.Count(); ++i) {
      if (i == current) continue;
      const Vec3 towards = Normalized(points[i] - points[current]);
      const float along = glm::dot(towards, direction);
      // The largest dot product marks the smallest turn from the last edge. Starting at the bottom
      // and heading along +x, this walks the hull counterclockwise.
      if (along <= best) continue;
      best = along;
      next = i;
      nextDirection = towards;
    }
    if (next < 0) break;
    // The cross product turns the edge a quarter to the left: an edge along (1, 0) gets the normal
    // (0, 1), which points inwards on a counterclockwise walk.
    planes.Add(
        MapCamera::PlaneThrough(glm::cross(Vec3(nextDirection.x, nextDirection.y, 0), Vec3(0, 0, -1)), points[next]));
    corners.Add({.point = points[current]});
    current = next;
    direction = nextDirection;
    if (current == start) break;
  }
  for (int k = 0; k < corners.Count(); ++k) {
    CornerPoint& corner = corners[k];
    // Edge k leaves corner k, so the edge that arrives there is k - 1, and for corner 0 the last
    // one.
    corner.plane1 = planes[k == 0 ? planes.Count() - 1 : k - 1];
    corner.plane2 = planes[k];
    // The summed normals point midway between both edges: for the lower left corner of a square,
    // (1, 0) and (0, 1) give about (0.71, 0.71).
    corner.cornerPlane = MapCamera::PlaneThrough(Normalized(corner.plane1.Normal + corner.plane2.Normal), corner.point);
  }
}
