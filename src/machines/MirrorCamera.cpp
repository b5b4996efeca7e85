#include "machines/MirrorCamera.h"

#include "engine/render/Camera.h"

DESCRIBE(MirrorCamera, Behaviour, maxColor);

/// Mirrored, and a little narrower, as a glass shows a room.
constexpr Vec3 kMirroring{-0.9f, 1, 1};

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

void MirrorCamera::OnBeforeCameraRender() {
  const Ref<Camera> main = Camera::Main();
  if (!main || main == mirrorCamera) return;
  const Vec3 followed = main->transform()->Position();
  transform()->SetPosition({startX - followed.x, startY + followed.y, transform()->Position().z});
}
