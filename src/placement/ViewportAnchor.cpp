/*
 * Places a node at a point of a camera's view plus an offset in world units: on creation, one
 * frame later, or when `CorrectPosition` is called. The point is first expressed in viewport
 * coordinates from 0 to 1, optionally moved in by the device's safe area, and then turned into
 * world space at the node's own depth.
 */
#include "placement/ViewportAnchor.h"

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "kit/reachkit/Facade.h"

DESCRIBE_ENUM(ViewportAnchor::XAnchorEnum, Left, Center, Right);
DESCRIBE_ENUM(ViewportAnchor::YAnchorEnum, Bottom, Center, Top);
DESCRIBE(ViewportAnchor, Behaviour, Anchor, viewportCamera, PixelCorrect, XAnchor, YAnchor, skipCorrectPositionOnAwake,
         delayOneFrame, useSafeAreaInsets);

void ViewportAnchor::OnCreate() {
  if (delayOneFrame) {
    StartRoutine(DelayCorrect());
  } else if (!skipCorrectPositionOnAwake) {
    CorrectPosition();
  }
}

Routine ViewportAnchor::DelayCorrect() {
  co_await NextFrame();
  CorrectPosition();
}

Ref<Camera> ViewportAnchor::GetViewportCamera() {
  if (!viewportCamera) viewportCamera = Camera::Main();
  return viewportCamera;
}

// The enumerators count 0, 1, 2, so halving them gives 0, 0.5 and 1: Right with Center becomes (1,
// 0.5).
Vec2 ViewportAnchor::ViewportPoint() const { return Vec2(static_cast<int>(XAnchor), static_cast<int>(YAnchor)) / 2.f; }

Vec2 ViewportAnchor::SafeViewportPoint() {
  using namespace Kelo::ReachKit;
  const auto insets = std::get<EdgeInsets>(Facade::DeviceInfo()["SafeAreaInsets"]);
  // Center falls in with the far side here; its value is replaced by 0.5 below.
  const Vec2 pixels(XAnchor == XAnchorEnum::Left ? insets.Left : Screen::Size().x - insets.Right,
                    YAnchor == YAnchorEnum::Bottom ? insets.Bottom : Screen::Size().y - insets.Top);
  const Vec3 edges = GetViewportCamera()->ScreenToViewport(WithZ(pixels));
  return {XAnchor == XAnchorEnum::Center ? 0.5f : edges.x, YAnchor == YAnchorEnum::Center ? 0.5f : edges.y};
}

void ViewportAnchor::CorrectPosition() {
  const Camera& camera = *GetViewportCamera();
  const float depth = transform()->Position().z;
  const Vec2 point = useSafeAreaInsets ? SafeViewportPoint() : ViewportPoint();
  Vec3 position = WithZ(XY(camera.ViewportToWorld(WithZ(point, depth))) + Anchor, depth);
  if (PixelCorrect) {
    // Rounding down happens in screen space, as whole pixels exist only there: x 120.7 becomes
    // 120. The pixel's z is kept for the way back.
    const Vec3 pixel = camera.WorldToScreen(position);
    position = camera.ScreenToWorld({std::floor(pixel.x), std::floor(pixel.y), pixel.z});
  }
  transform()->SetPosition(position);
  hasCorrectedPosition_ = true;
  OnCorrectedPosition.Raise();
}

void ViewportAnchor::UpdateAnchor() {
  Anchor = XY(transform()->Position() - GetViewportCamera()->ViewportToWorld(WithZ(ViewportPoint())));
}
