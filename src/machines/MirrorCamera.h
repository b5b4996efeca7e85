#pragma once

#include "engine/render/Camera.h"

/// A second camera that draws the location mirrored, for a mirror's glass, and keeps the picture true to the main
/// camera as it scrolls.
class MirrorCamera : public Behaviour {
 public:
  Color maxColor{0.8509f, 0.8745f, 0.8823f, 1};  ///< Behind the mirrored room.

  Vec2 Start() const { return {startX, startY}; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnBeforeCameraRender() override;

 private:
  Ref<Camera> mirrorCamera;
  float startX = 0, startY = 0;
};
