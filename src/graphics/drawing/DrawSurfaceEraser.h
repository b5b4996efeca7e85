#pragma once

#include "graphics/drawing/DrawSurface.h"

/// Makes the object beside it wipe every canvas that it is dragged over.
class DrawSurfaceEraser : public Behaviour {
 public:
  DrawSurface::BrushSettings MyBrush;  ///< Usually with an `Area`.

  /// Called by the object in every frame in which it is touched; `newTouch` in the first.
  void TryEraseDrawings(const VTouch& touch, bool newTouch);

 protected:
  void OnCreate() override;
  void LateTick() override;

 private:
  VTouch latestTouch;
  bool hasNewTouch = false;
  bool shouldErase = false;
};
