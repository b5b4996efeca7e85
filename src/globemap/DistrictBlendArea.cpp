/*
 * Recolours the vertices of a ground mesh, either all of them or those inside a rectangle, and
 * does nothing when the target, its renderer or the shared mesh is absent.
 */
#include "globemap/DistrictBlendArea.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

DESCRIBE(DistrictBlendArea, Behaviour, Rectangle, UseLerpFromRightToLeft, IsOutline, targetRenderer);

namespace {

Ref<Mesh> GroundMesh(Ref<Node> target) {
  const Ref<MeshRenderer> renderer = target ? target->GetComponent<MeshRenderer>() : nullptr;
  return renderer && renderer->SharedMesh ? renderer->OwnMesh() : nullptr;
}

}  // namespace

void DistrictBlendArea::ResetMesh(Color32 color) {
  const Ref<Mesh> mesh = GroundMesh(targetRenderer);
  if (!mesh) return;
  List<Color32> colors;
  for (int i = 0; i < mesh->Vertices().Count(); i++) colors.Add(color);
  mesh->SetColors(std::move(colors));
}

void DistrictBlendArea::RecalculateBlending(Color32 blendColor) {
  const Ref<Mesh> mesh = GroundMesh(targetRenderer);
  if (!mesh) return;
  List<Color32> colors = mesh->Colors();
  const List<Vec3>& vertices = mesh->Vertices();
  // A mesh without one colour for each vertex starts as opaque white, so that the indexing below
  // stays in range.
  if (colors.Count() != vertices.Count()) colors = List<Color32>(vertices.Count(), Color32(255, 255, 255, 255));
  for (int i = 0; i < vertices.Count(); i++) {
    const Vec3 local = transform()->InverseTransformPoint(targetRenderer->TransformPoint(vertices[i]));
    if (!Rectangle.Contains(Vec2(local.x, local.y))) continue;
    if (!UseLerpFromRightToLeft) {
      colors[i] = blendColor;
      continue;
    }
    // t is 0 at the left edge and 1 at the right: with BlPos.x 2 and Size.x 4, a vertex at x 3
    // gives 0.25 and keeps three quarters of its present colour.
    const float t = InverseLerp(Rectangle.BlPos.x, Rectangle.BlPos.x + Rectangle.Size.x, local.x);
    colors[i] = Color32(Lerp(Color(colors[i]), Color(blendColor), t));
  }
  mesh->SetColors(std::move(colors));
}
