#include "machines/MirrorCamera.h"

#include "engine/render/Camera.h"

DESCRIBE(MirrorCamera, Behaviour, maxColor);

/// Mirrored, and a little narrower, as a glass shows a room.
constexpr Vec3 kMirroring{-0.9f, 1, 1};
/// How far what the glass shows shifts against the view, for each unit that the view is off the glass.
constexpr float kParallax = 0.1f;

void MirrorCamera::OnCreate() {
  mirrorCamera = GetComponent<Camera>();
  if (mirrorCamera) mirrorCamera->Background = maxColor;
}

void MirrorCamera::OnFirstFrame() {
  const Vec3 at = transform()->Position();
  startX = at.x;
  startY = at.y;
  if (mirrorCamera) mirrorCamera->CustomProjection = mirrorCamera->Projection() * glm::scale(Mat4(1), kMirroring);
}

// The lens starts at twice the glass's x, where a view straight in front of the glass would put it. A glass on the back
// wall shows what stands in front of it, shifted a little against the view as the view passes, and never the rooms
// beside it; up and down it goes with the view.
void MirrorCamera::OnBeforeCameraRender() {
  const Ref<Camera> main = Camera::Main();
  if (!main || main == mirrorCamera) return;
  const Vec3 followed = main->transform()->Position();
  const float glassX = startX / 2;
  const float x = glassX - (followed.x - glassX) * kParallax;
  transform()->SetPosition({x, startY + followed.y, transform()->Position().z});
}
