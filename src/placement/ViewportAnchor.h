#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}

/// Puts its node at a corner, an edge or the centre of a camera's view.
class ViewportAnchor : public Behaviour {
 public:
  enum class XAnchorEnum { Left, Center, Right };
  enum class YAnchorEnum { Bottom, Center, Top };

  Vec2 Anchor;                 ///< From that point to the node, in world units.
  Ref<Camera> viewportCamera;  ///< By default the main camera.
  bool PixelCorrect = false;
  XAnchorEnum XAnchor = XAnchorEnum::Left;
  YAnchorEnum YAnchor = YAnchorEnum::Bottom;
  bool skipCorrectPositionOnAwake = false;
  bool delayOneFrame = false;
  bool useSafeAreaInsets = false;

  Event<> OnCorrectedPosition;

  void CorrectPosition();
  /// Sets `Anchor` so that the node stays where it is.
  void UpdateAnchor();
  bool HasCorrectedPosition() const { return hasCorrectedPosition_; }
  Ref<Camera> GetViewportCamera();

 protected:
  void OnCreate() override;

 private:
  Vec2 ViewportPoint() const;
  Vec2 SafeViewportPoint();
  Routine DelayCorrect();

  bool hasCorrectedPosition_ = false;
};
