#pragma once

#include "engine/Engine.h"

class DrawSurface;

/// Puts the drawing canvas beside it in debug mode, and paints its brush at one point on request.
class DrawSurfaceDebugger : public Behaviour {
 public:
  Ref<DrawSurface> myDrawSurface;
  bool DebugMode = false;
  bool DebugPaintOnStart = false;
  Vec2 DebugPixelUV{0.5f};  ///< In texture coordinates, from 0 to 1.

  void DrawColorAtUV();

 protected:
  void OnCreate() override;
};
