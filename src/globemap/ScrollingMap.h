#pragma once

#include <array>

#include "globemap/CornerPoint.h"
#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"

namespace engine {
class Camera;
}  // namespace engine
class MapButton;
class TouchInputParser;

/// Turns drags on the older app map into camera movement, with a glide after the finger lifts and edges that pull
/// the camera back inside the hull of the app areas.
class ScrollingMap : public ComponentContainer {
 public:
  static constexpr int movesTotal = 5;
  static constexpr float rubberBandDist = 7.5f;

  static inline Ref<ScrollingMap> Instance;

  Ref<TouchInputParser> TouchParser;

  void SetupStuff(Bounds bounds, Ref<Camera> camera, const List<CornerPoint::Plane>& planes,
                  const List<CornerPoint>& corners, const List<Vec3>& appPoints);

  void ManagedPhysicsTick() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  Vec3 TouchVudiz(Vec3 screen) const;
  /// The plane that the camera is pushed back from, if any.
  const CornerPoint::Plane* RubberBandPlane(Vec3 at) const;
  Ref<MapButton> ButtonHit(const VTouch& touch) const;

  Ref<Node> cameraTransform;
  Ref<Camera> camera_;
  List<Ref<TouchInputParser>> mapButtonTouchInputs;
  List<Ref<MapButton>> mapButtons;
  std::array<Vec2, movesTotal> moves{};
  int movesAmount = 0;
  int movesIndex = 0;
  Vec3 saveTouchPos{0};
  Vec3 curTouchPos{0};
  bool touching = false;
  Vec2 oldPos{0};
  List<CornerPoint::Plane> mapPlanes;
  List<CornerPoint> mapCorners;
  bool setup = false;
};
