/*
 * Moves the background while a dragged target is close to a side of the view, and shifts the
 * target to go with it. `AutoScroll` runs each frame: it claims the shared `AutoScrollController`,
 * measures how deep the target is in the edge band, and moves the scroller. The scroller's touch
 * is locked when movement starts and must be unlocked through `StopAutoScrolling`.
 */
#include "placement/AutoScrolling.h"

#include "engine/render/Camera.h"
#include "presentation/camera/ScrollingBackground.h"

constexpr float kEdgeScrollSpeed = 20;       ///< World units a second at the very edge of the default band.
constexpr float kEdgeScrollStalled = 0.01f;  ///< A camera that moves no more than this has met the location's end.

Vec3 AutoScrolling::AutoScroll(HorizontalDirection constraint, Vec3 target) {
  if (AutoScrollController && AutoScrollController != this) return target;
  Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
  if (!scroller || scroller->HasLockedScrolling || scroller->HasTouch()) return target;
  AutoScrollController = this;

  const Camera& camera = *Camera::Main();
  const float band = GetAutoScrollOffset();
  const float left = camera.ViewportToWorld({0, 0, 0}).x, right = camera.ViewportToWorld({1, 1, 0}).x;
  // With the left edge at -10 and a band of 3, the band begins at x = -7.
  const bool nearLeft = target.x < left + band && constraint != HorizontalDirection::Right;
  const bool nearRight = target.x > right - band && constraint != HorizontalDirection::Left;
  if (!nearLeft && !nearRight) {
    // Only an instance that has locked the scroller needs the full stop. Otherwise giving up the
    // role is enough.
    movingBackground_ ? StopAutoScrolling() : UnsetIfController();
    return target;
  }

  // Taken before `MoveIt`, so that `climb` below can compare the height before and after the move.
  const float cameraHeight = camera.transform()->Position().y - scroller->GetCameraOffsetPosY();
  SetMovingBackground();
  const float fullSpeed = Time::Delta() * kEdgeScrollSpeed * (band / AUTO_SCROLL_OFFSET_DEFAULT);
  // The speed grows with depth. For a frame of 0.02 s and a band of 3, full speed is 0.4, and a
  // target halfway into the left band gives -0.2.
  movingSpeed_ = nearLeft ? -fullSpeed * InverseLerp(left + band, left, target.x)
                          : fullSpeed * InverseLerp(right - band, right, target.x);
  if (std::abs(scroller->MoveIt(-movingSpeed_)) <= kEdgeScrollStalled) {
    movingSpeed_ = 0;
    return target;
  }
  // A threshold of zero would divide by zero, so the speed is then left as it is.
  if (const float threshold = scroller->GetDragThresholdValue(); threshold != 0) movingSpeed_ /= threshold;
  const float climb = std::abs(scroller->GetCameraPosYFromCurve() - cameraHeight);
  return target + Vec3(movingSpeed_, nearLeft ? climb : -climb, 0);
}

void AutoScrolling::SetMovingBackground() {
  // Only the first frame of a scroll gets past this, so the lock is taken once.
  if (std::exchange(movingBackground_, true)) return;
  Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance();
  scroller->OnPickNoTouch();
  scroller->LockTouch();
}

void AutoScrolling::StopAutoScrolling() {
  // Any new object's first frame vacates the role, and the scroller must be unlocked all the same.
  if (AutoScrollController ? AutoScrollController != this : !movingBackground_) return;
  if (Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) {
    // The sign is turned as in the call to `MoveIt`, so the coasting keeps its direction.
    scroller->StopMoving(-movingSpeed_);
    scroller->UnLockTouch();
  }
  movingBackground_ = false;
  AutoScrollController = nullptr;
}

void AutoScrolling::UnsetIfController() {
  if (AutoScrollController == this) AutoScrollController = nullptr;
}
