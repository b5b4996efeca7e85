#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Camera;
}
class GlobeMapScroller;

/// Frames the globe map: it eases towards the framing of the districts in view, follows their zoom only while the
/// strip moves slowly, and zooms onto a building whose location is being entered.
class GlobeMapCamera : public Behaviour {
 public:
  static constexpr float ZOOMED_ORTHO_SIZE = 1;
  static constexpr float ZOOM_DURATION = 1.5f;
  static constexpr float ORIGINAL_TILT = 1.8f;
  static constexpr float ZOOM_TARGET_LERP = 1.6f;
  static constexpr float PAN_TARGET_LERP = 20;
  static constexpr float TILT_TARGET_LERP = 30;
  static constexpr float INVERSE_SCROLL_SPEED_TO_ZOOM_LERP_MODIFIER_MAX = 200;
  static constexpr float INVERSE_SCROLL_SPEED_TO_ZOOM_LERP_MODIFIER_MIN = 40;
  /// The scene load starts this long into the zoom.
  static constexpr float LOAD_DELAY = 0.7f;

  Ref<engine::Camera> Camera;  ///< The one beside it.
  Ref<GlobeMapScroller> scroller;
  Ref<Node> SkyTransform;

  /// The one in the scene, found at the first need.
  static Ref<GlobeMapCamera> Instance();

  /// Where the camera zooms to on entering the location. Where two buildings lead into one location, the one
  /// tapped registers itself again as it enters, so that the camera goes to the building that was tapped.
  void RegisterZoomTarget(const std::string& sceneTitle, Ref<Node> target) { zoomTargets[sceneTitle] = target; }
  /// Forgets the target, unless another building of the same location has put itself there since.
  void UnregisterZoomTarget(const std::string& sceneTitle, Ref<Node> target) {
    const auto found = zoomTargets.find(sceneTitle);
    if (found != zoomTargets.end() && found->second == target) zoomTargets.erase(found);
  }
  void PrepareForZoomIn() { isZooming = true; }
  bool IsZooming() const { return isZooming; }
  void SetOffsetAndZoom(float newPan, float newTilt, float zoomOffset);
  /// 1 while the strip is slow, 0 once it is fast.
  float GetScrollSpeedModifier() const;
  /// Zooms to the building of the location, and says how long the load should wait.
  float OnEnteringLocation(const std::string& sceneTitle);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void Tick() override;

  static inline Ref<GlobeMapCamera> instance;

  float pan = 0;
  float tilt = 0;
  float sizeOffset = 0;
  float originalSize = 0;
  bool isZooming = false;
  std::map<std::string, Ref<Node>> zoomTargets;
};
