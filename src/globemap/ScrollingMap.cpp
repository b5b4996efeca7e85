/*
 * Moves the camera over the map by dragging and lets it glide on afterwards. SetupStuff supplies
 * the camera and the limits, and until it has run the touch handlers and the physics tick do
 * nothing. During a touch OnMove shifts the camera directly and records the latest movements;
 * OnRelease turns their mean into a starting speed. ManagedPhysicsTick then takes over, with the
 * speed held as the difference between the present position and oldPos. Touches that land on a map
 * button are passed on to it as well.
 */
#include "globemap/ScrollingMap.h"

#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "globemap/MapButton.h"
#include "globemap/MapCamera.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(ScrollingMap, ComponentContainer, TouchParser);

namespace {

constexpr float kBoundsMargin = 10;
constexpr float kGlide = 0.925f;     ///< Of the last step's movement, kept in the next.
constexpr float kEdgePull = 0.011f;  ///< Of the distance beyond an edge, taken back each step.

}  // namespace

void ScrollingMap::OnCreate() {
  ComponentContainer::OnCreate();
  Instance = this;
}

void ScrollingMap::OnDestroyed() {
  // Another map may have taken Instance since, and its entry has to stay.
  if (Instance == this) Instance = nullptr;
  ComponentContainer::OnDestroyed();
}

// The object goes dark as soon as it comes on, so the map only glides where the camera puts it.
void ScrollingMap::OnActivate() {
  ComponentContainer::OnActivate();
  node()->SetActive(false);
  if (TouchParser) {
    TouchParser->OnPick.Add(this, &ScrollingMap::OnPick);
    TouchParser->OnMove.Add(this, &ScrollingMap::OnMove);
    TouchParser->OnHold.Add(this, &ScrollingMap::OnMove);
    TouchParser->OnRelease.Add(this, &ScrollingMap::OnRelease);
  }
  BehaviourUpdater::PhysicsTickBehaviours.Add(this);
}

void ScrollingMap::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (TouchParser) {
    TouchParser->OnPick.Remove(this, &ScrollingMap::OnPick);
    TouchParser->OnMove.Remove(this, &ScrollingMap::OnMove);
    TouchParser->OnHold.Remove(this, &ScrollingMap::OnMove);
    TouchParser->OnRelease.Remove(this, &ScrollingMap::OnRelease);
  }
  BehaviourUpdater::PhysicsTickBehaviours.Remove(this);
}

void ScrollingMap::SetupStuff(Bounds bounds, Ref<Camera> camera, const List<CornerPoint::Plane>& planes,
                              const List<CornerPoint>& corners, const List<Vec3>& appPoints) {
  bounds.Expand(kBoundsMargin);
  camera_ = camera;
  cameraTransform = camera->transform();
  // With oldPos equal to the camera's position there is no speed, so the map starts at rest.
  oldPos = Vec2(cameraTransform->Position());
  const Ref<CollisionArea> area = node()->AddComponent<CollisionArea>();
  area->BoxTestRect = {Vec2(bounds.Min()), Vec2(bounds.Size())};
  if (TouchParser) {
    TouchParser->CBArea = area;
    TouchParser->ActivateDefaultTouchArea();
  }
  mapPlanes = planes;
  mapCorners = corners;
  for (const Ref<MapButton> button : Scenes::FindAll<MapButton>()) {
    mapButtons.Add(button);
    // The two lists run in parallel, and ButtonHit pairs them by index.
    mapButtonTouchInputs.Add(button->touchParser);
  }
  setup = true;
  if (appPoints.Count() == 2) {
    const Vec3 u = Normalized(appPoints[0] - appPoints[1]);
    // Two apps enclose no area, so the given planes give way to one through each app, facing the
    // other. A count of two then also tells OnMove and RubberBandPlane to treat the map as a line.
    mapPlanes = {MapCamera::PlaneThrough(-u, appPoints[0]), MapCamera::PlaneThrough(u, appPoints[1])};
  } else if (appPoints.Count() < 2) {
    Log::Error("too few apps to setup scrolling map");
  }
}

Vec3 ScrollingMap::TouchVudiz(Vec3 screen) const { return camera_->ScreenToWorld(screen); }

Ref<MapButton> ScrollingMap::ButtonHit(const VTouch& touch) const {
  for (int i = 0; i < mapButtons.Count(); ++i) {
    const Ref<TouchInputParser> parser = mapButtonTouchInputs[i];
    if (mapButtons[i] && mapButtons[i]->IsActiveAndEnabled() && parser && parser->PassTouchTest(touch))
      return mapButtons[i];
  }
  return {};
}

void ScrollingMap::OnPick(const VTouch& touch, bool inside) {
  if (!setup) return;
  saveTouchPos = touch.Position;
  // Forgetting the old movements keeps the last drag out of the next release, and touching holds
  // off the glide.
  moves = {};
  movesAmount = movesIndex = 0;
  touching = true;
  if (const Ref<MapButton> button = ButtonHit(touch)) button->OnPick(touch, inside);
}

const CornerPoint::Plane* ScrollingMap::RubberBandPlane(Vec3 at) const {
  if (mapPlanes.Count() == 2) {
    for (const CornerPoint::Plane& plane : mapPlanes) {
      if (!plane.GetSide(at)) return &plane;
    }
    return nullptr;
  }
  // Corners come before planes, because behind a corner the camera is beyond more than one edge.
  // The pointer returned leads into the member lists and holds only until they change.
  for (const CornerPoint& corner : mapCorners) {
    if (corner.ShouldUsePoint(at)) return &corner.cornerPlane;
  }
  for (const CornerPoint::Plane& plane : mapPlanes) {
    if (!plane.GetSide(at)) return &plane;
  }
  return nullptr;
}

void ScrollingMap::OnMove(const VTouch& touch, bool inside) {
  if (!setup) return;
  curTouchPos = touch.Position;
  // Both points are converted with the camera where it now stands, so the difference is the
  // finger's movement alone.
  Vec3 delta = TouchVudiz(curTouchPos) - TouchVudiz(saveTouchPos);
  delta.z = 0;
  saveTouchPos = curTouchPos;
  // On a line between two apps only the part along it counts: with a normal of (1, 0, 0), a drag
  // of (3, 2, 0) becomes (3, 0, 0).
  if (mapPlanes.Count() == 2) delta = mapPlanes[0].Normal * glm::dot(delta, mapPlanes[0].Normal);
  const Vec3 at = cameraTransform->Position();
  if (const CornerPoint::Plane* plane = RubberBandPlane(at)) {
    const float s = MapCamera::PlaneDistance(*plane, at);
    const float k = glm::dot(plane->Normal, Normalized(delta));
    // A negative s means the camera is beyond the edge, and a positive k that the drag takes it
    // further out, since the camera moves against the drag. At s -3.75 and k 1 half the movement
    // is left, and at -7.5 none.
    if (s < 0 && k > 0) delta *= std::max(0.0f, s / rubberBandDist * k + 1);
  }
  cameraTransform->SetPosition(at - delta);
  moves[movesIndex] = Vec2(delta);
  // The array is a ring: the sixth movement overwrites the first, so the mean covers at most the
  // last five.
  movesIndex = (movesIndex + 1) % movesTotal;
  movesAmount = std::min(movesAmount + 1, movesTotal);
  if (const Ref<MapButton> button = ButtonHit(touch)) button->OnMove(touch, inside);
}

void ScrollingMap::OnRelease(const VTouch& touch, bool inside) {
  if (!setup) return;
  OnMove(touch, inside);
  Vec2 mean{0};
  for (int i = 0; i < movesAmount; ++i) mean += moves[i];
  if (movesAmount > 0) mean /= static_cast<float>(movesAmount);
  // The camera moves against the drag, so oldPos is set ahead by the mean. A mean of (1, 0) gives
  // a speed of (-1, 0), and the first tick moves the camera by -0.925.
  oldPos = Vec2(cameraTransform->Position()) + mean;
  touching = false;
  if (const Ref<MapButton> button = ButtonHit(touch)) button->OnRelease(touch, inside);
}

void ScrollingMap::ManagedPhysicsTick() {
  if (!setup || touching) return;
  const Vec3 p = cameraTransform->Position();
  Vec3 q = p + (p - WithZ(oldPos, p.z)) * kGlide;
  // Draws q back towards the inside by a small part of its distance from the plane. The distance
  // left may be at most 0.925 of that at p: from 10 behind, a q still 10.5 behind is pushed in by
  // 1.25 to 9.25.
  const auto pull = [&](const CornerPoint::Plane& plane, Vec3 direction, float count) {
    Vec3 v = q - direction * MapCamera::PlaneDistance(plane, q) * kEdgePull / count;
    const float before = kGlide * std::abs(MapCamera::PlaneDistance(plane, p));
    const float now = std::abs(MapCamera::PlaneDistance(plane, v));
    if (before < now) v += plane.Normal * (now - before);
    q = v;
  };
  for (const CornerPoint& corner : mapCorners) {
    if (corner.cornerPlane.GetSide(p)) continue;
    pull(corner.cornerPlane, Normalized(corner.point - p), 1);
    // One corner at most pulls in a tick, the first whose plane has the camera behind it.
    break;
  }
  float behind = 0;
  for (const CornerPoint::Plane& plane : mapPlanes) behind += plane.GetSide(p) ? 0 : 1;
  for (const CornerPoint::Plane& plane : mapPlanes) {
    // The pull is shared among the planes crossed, so behind two of them each gives half.
    if (!plane.GetSide(p)) pull(plane, plane.Normal, behind);
  }
  cameraTransform->SetPosition({q.x, q.y, p.z});
  // Storing the position from before the step makes the next tick's speed include the edge pull.
  oldPos = Vec2(p);
}
