/*
 * Keeps the list of active cameras and converts points between world, viewport and screen. The
 * matrices are built on demand from the node's pose and the camera's fields, while the drawing
 * itself is left to `CameraPass`. Screen points go by way of the viewport, scaled by the size of
 * the target or the screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraPass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Context.h"
#include "engine/window/Screen.h"

namespace engine {

DESCRIBE_ENUM(CameraClear, Everything, Depth, Nothing);
DESCRIBE(Camera, Component, HalfHeight, Near, Far, IsMain, Order, Clear, Background, Layers, Target, OverInterface);

namespace {

List<Ref<Camera>> activeCameras;

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : activeCameras) {
    if (camera->IsMain) return camera;
  }
  return {};
}

Ref<Camera> Camera::Current() { return CameraPass::CurrentCamera(); }

List<Ref<Camera>> Camera::All() {
  // Sorts a copy, since `Main` takes the first match in order of activation.
  List<Ref<Camera>> cameras = activeCameras;
  // False sorts before true: a camera with a target and order 5 precedes a screen camera with
  // order 0.
  cameras.Sort(
      [](Ref<Camera> a, Ref<Camera> b) { return std::pair(!a->Target, a->Order) < std::pair(!b->Target, b->Order); });
  return cameras;
}

Vec2i Camera::PixelSize() const {
  return Target ? Vec2i(Target->Width(), Target->Height()) : Vec2i(Screen::Width(), Screen::Height());
}

float Camera::Aspect() const {
  const Vec2 size(PixelSize());
  return size.x / size.y;
}

Mat4 Camera::WorldToCamera() const {
  // The product applies from right to left: the position is taken off, the rotation undone, then z
  // flipped.
  const Mat4 turned = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::mat4_cast(glm::conjugate(node()->Rotation()));
  return glm::translate(turned, -node()->Position());
}

Mat4 Camera::Projection() const {
  if (CustomProjection) return *CustomProjection;
  return glm::ortho(-HalfWidth(), HalfWidth(), -HalfHeight, HalfHeight, Near, Far);
}

// Depth does not go through the projection in these two, so it keeps its precision however far the far plane is.
Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Mat4 projection = Projection();
  // Undoes the projection's shift and scale: with a half height of 5 and no custom projection, y
  // 0.75 becomes 0.5 in clip space and then 2.5 units.
  const Vec2 onPlane = glm::inverse(glm::mat2(projection)) * (XY(point) * 2.f - 1.f - Vec2(projection[3]));
  return node()->Position() + node()->Rotation() * WithZ(onPlane, point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Mat4 projection = Projection();
  const Vec3 seen = glm::conjugate(node()->Rotation()) * (point - node()->Position());
  return WithZ((glm::mat2(projection) * XY(seen) + Vec2(projection[3]) + 1.f) / 2.f, seen.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const { return WithZ(XY(point) / Vec2(PixelSize()), point.z); }
Vec3 Camera::ViewportToScreen(Vec3 point) const { return WithZ(XY(point) * Vec2(PixelSize()), point.z); }

// Without a context the pass still runs its hooks and gathers its draws, but paints nothing.
void Camera::Render() { CameraPass::Run(this, gpu::EnsureContext() ? Pixels::Made : Pixels::Skipped); }

void Camera::OnActivate() { activeCameras.Add(this); }
void Camera::OnDeactivate() { activeCameras.Remove(this); }

}  // namespace engine
