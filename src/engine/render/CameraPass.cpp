#include "engine/render/CameraPass.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Surface.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

Ref<Camera> drawingCamera;

/// False for a box that is not a number, too.
bool ReachesIntoView(const Bounds& clip) {
  constexpr float kEdge = 1.0001f;
  return glm::all(glm::lessThanEqual(glm::abs(clip.center) - clip.extents, Vec3(kEdge)));
}

}  // namespace

RenderStatistics CameraPass::Run(Ref<Camera> camera, Pixels pixels) {
  const Ref<Camera> outer = std::exchange(drawingCamera, camera);
  CameraPass pass(camera);
  Guarded([&] {
    camera->node()->Notify(&Behaviour::OnBeforeCameraRender);
    pass.Cull();
    for (const Seen& seen : pass.seen_) {
      if (seen.Subject) seen.Subject->node()->Notify(&Behaviour::OnBeforeObjectRender);
    }
    pass.Collect();
    if (pixels == Pixels::Made) pass.Paint();
  });
  const RenderStatistics statistics{static_cast<int>(pass.seen_.size()), static_cast<int>(pass.order_.size()),
                                    pass.list_.TriangleCount()};
  if (camera) camera->node()->Notify(&Behaviour::OnAfterCameraRender);
  drawingCamera = outer;
  return statistics;
}

Ref<Camera> CameraPass::CurrentCamera() { return drawingCamera; }

void CameraPass::Cull() {
  const Mat4 worldToClip = camera_->CullingMatrix.value_or(camera_->Projection() * camera_->WorldToCamera());
  const LayerMask layers = camera_->Layers;
  for (const auto [renderer, node] : Renderer::Active()) {
    if (!(layers >> (node->Layer & 31) & 1)) continue;
    Guarded([&] {
      const Bounds bounds = renderer->WorldBounds();
      if (!ReachesIntoView(bounds.Transformed(worldToClip))) return;
      renderer->lastSeenFrame_ = Time::FrameCount();
      seen_.push_back({renderer, bounds.center});
    });
  }
}

void CameraPass::Collect() {
  const Vec3 forward = camera_->node()->Rotation() * Vec3(0, 0, 1);
  std::vector<DrawList::Draw>& draws = list_.Draws();
  for (const Seen& seen : seen_) {
    Renderer* renderer = seen.Subject.Get();
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    const int first = static_cast<int>(draws.size());
    Guarded([&] { renderer->Draw(list_); });

    const float depth = Dot(seen.Center, forward);
    for (int i = first; i < std::ssize(draws); ++i) {
      draws[i].RendererProperties = &renderer->Properties;
      const int queue = renderer->DrawsAsOne() ? kTranslucentQueue : draws[i].Material->DrawQueue();
      const bool translucent = queue >= kFirstTranslucentQueue;
      // Opaque things go front to back, so that hidden pixels are rejected before they are shaded.
      order_.push_back({translucent, renderer->SortingLayer, renderer->SortingOrder, queue,
                        translucent ? -depth : depth, renderer->birth_, i});
    }
  }
  std::sort(order_.begin(), order_.end());
}

void CameraPass::Paint() {
  const Camera& camera = *camera_;
  const gpu::Surface& surface = camera.Target ? gpu::Surface::Of(*camera.Target) : gpu::Surface::OfScreen();
  surface.Bind();
  if (camera.Clear == CameraClear::Everything) surface.Clear(camera.Background);
  if (camera.Clear == CameraClear::Depth) surface.Clear(std::nullopt);

  gpu::Painter painter(surface, camera.Projection() * camera.WorldToCamera(), gpu::DepthUse::AsShaderSays);
  for (const Place& place : order_) painter.Paint(list_.Draws()[place.Draw]);
  if (camera.Target) surface.Finish();
}

}  // namespace engine
