#include "tools/drive/Depth.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "presentation/camera/ScrollingBackground.h"

namespace drive {
namespace {

/// A drawing as the camera sees it: its box, with z the distance in front of the camera.
struct Seen {
  Vec3 least, most;
};

Seen SeenBy(const Camera& camera, const Bounds& world) {
  const Vec3 min = world.Min(), max = world.Max();
  Seen seen{Vec3(kInfinity), Vec3(-kInfinity)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
    const Vec3 viewport = camera.WorldToViewport(point);
    seen.least = glm::min(seen.least, viewport);
    seen.most = glm::max(seen.most, viewport);
  }
  return seen;
}

/// The boxes, in the world, of what the renderer draws: a canvas in the world draws its graphics where their nodes
/// stand, and an empty mesh draws nothing.
List<std::pair<Ref<Node>, Bounds>> DrawingsOf(const Ref<Renderer>& renderer) {
  if (const Ref<Canvas> canvas = renderer.As<Canvas>()) {
    List<std::pair<Ref<Node>, Bounds>> graphics;
    if (canvas->IsOverlay() || Canvas::Of(canvas->node()) != canvas) return graphics;  // Drawn by the outermost.
    for (const Ref<UiGraphic> graphic : canvas->GetComponentsInChildren<UiGraphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->color.a <= 0) continue;
      graphic->Refresh();  // As drawing it would.
      const Ref<Mesh> geometry = graphic->Geometry();
      if (!geometry || geometry->VertexCount() == 0) continue;
      graphics.Add({graphic->node(), geometry->LocalBounds().Transformed(graphic->node()->LocalToWorld())});
    }
    return graphics;
  }
  if (const Ref<MeshRenderer> mesh = renderer.As<MeshRenderer>();
      mesh && (!mesh->SharedMesh || mesh->SharedMesh->VertexCount() == 0 || mesh->Materials.Empty()))
    return {};
  const Bounds bounds = renderer->WorldBounds();
  if (bounds.Size() == Vec3(0)) return {};
  return {{renderer->node(), bounds}};
}

}  // namespace

List<std::string> ThingsOnNearPlane() {
  List<std::string> found;
  const Ref<ScrollingBackground> scrolling = ScrollingBackground::GetInstance();
  const List<Ref<Renderer>> renderers = Scenes::FindAll<Renderer>();
  for (const Ref<Camera> camera : Camera::All()) {
    if (camera->CustomProjection) continue;
    const bool scrolls = scrolling && camera == Camera::Main();
    for (const Ref<Renderer>& renderer : renderers) {
      if (!renderer->IsActiveAndEnabled() || !(camera->Layers >> (renderer->node()->Layer() & 31) & 1)) continue;
      for (const auto& [node, bounds] : DrawingsOf(renderer)) {
        const Seen seen = SeenBy(*camera, bounds);
        const bool inSight = seen.most.x >= 0 && seen.least.x <= 1 && seen.most.y >= 0 && seen.least.y <= 1;
        // What is put away a screen or more above or below, as the loading screen is, is out of any view's way.
        const bool withinReach = seen.most.y >= -1 && seen.least.y <= 2;
        if (scrolls ? !withinReach : !inSight) continue;
        if (seen.least.z <= camera->Near + kNearPlaneClearance) {
          const float nearPlane = camera->ViewportToWorld({0.5f, 0.5f, camera->Near}).z;
          found.Add(fmt::format("{} begins at z {:.4f}, by the near plane of {} at z {:.4f}", node->Path(),
                                bounds.Min().z, camera->node()->Path(), nearPlane));
        }
        if (seen.most.z >= camera->Far) {
          const float farPlane = camera->ViewportToWorld({0.5f, 0.5f, camera->Far}).z;
          found.Add(fmt::format("{} ends at z {:.4f}, beyond the far plane of {} at z {:.4f}", node->Path(),
                                bounds.Max().z, camera->node()->Path(), farPlane));
        }
      }
    }
  }
  return found;
}

}  // namespace drive
