#pragma once

#include <string>

#include "engine/Engine.h"
#include "placement/VTouch.h"

namespace engine {
class Camera;
}  // namespace engine
class Squash;
class TouchInputParser;

/// A location on the older app map: a tap zooms the camera onto it and loads the location.
class MapButton : public Behaviour {
 public:
  static constexpr float ZOOMED_IN_SIZE = 1.0f;
  static constexpr float LERPTIME = 1.5f;  ///< Seconds.

  std::string SceneTitle;
  Ref<Node> ZoomTransform;

  void Setup() { setup = true; }
  void ForceScambigood(bool value) { scambigood = value; }
  void LoadTappedScene();

  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);

  Ref<TouchInputParser> touchParser;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  bool scambigood = false;  ///< The press is still a tap.
  Ref<Squash> squash;
  Ref<Camera> cam;
  Vec3 pickTouchPos{0};
  bool setup = false;
};
