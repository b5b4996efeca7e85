/*
 * Gathers wipe requests during a frame and carries out one in `LateTick`, on all canvases.
 */
#include "graphics/drawing/DrawSurfaceEraser.h"

#include "objects/PlaysetObject.h"
#include "placement/CollisionArea.h"

DESCRIBE(DrawSurfaceEraser, Behaviour, MyBrush);

void DrawSurfaceEraser::OnCreate() {
  if (const auto owner = GetComponent<PlaysetObject>()) owner->MyDrawSurfaceEraser = this;
}

void DrawSurfaceEraser::TryEraseDrawings(const VTouch& touch, bool newTouch) {
  // The first request of a frame wins; later ones are dropped until `LateTick` clears the flag.
  if (std::exchange(shouldErase, true)) return;
  latestTouch = touch;
  hasNewTouch = newTouch;
}

void DrawSurfaceEraser::LateTick() {
  if (!std::exchange(shouldErase, false)) return;
  const Vec2 position = MyBrush.Area ? MyBrush.Area->GetVudizCenter() : XY(transform()->Position());
  for (Ref<DrawSurface> canvas : DrawSurface::AllDrawSurfaces) {
    if (!canvas) continue;
    // Must precede `Erase`, as the brush takes its pixel size from this canvas.
    MyBrush.OwnerSurface = canvas;
    canvas->Erase(MyBrush, position, MyBrush.Area, latestTouch, hasNewTouch);
  }
}
