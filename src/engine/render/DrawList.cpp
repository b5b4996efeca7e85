/*
 * Collects draws as records that point to a mesh, a material and, where there are values to pass,
 * a property block that the list itself stores. A rectangle becomes the shared unit quad with a
 * matrix and such a block, and passes the same checks as any mesh. The stored blocks last until
 * `Clear`, so no draw may be used after it.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void DrawList::Add(Ref<Mesh> mesh, int submesh, Ref<Material> material, const Mat4& toWorld, PropertyBlock properties) {
  if (!mesh || !material || submesh < 0 || submesh >= mesh->SubmeshCount() || mesh->Triangles(submesh).Empty()) return;
  // The deque leaves its elements where they are as more are added at the end, so the pointer in
  // the draw stays good.
  const PropertyBlock* block = properties.IsEmpty() ? nullptr : &blocks_.emplace_back(std::move(properties));
  draws_.push_back({mesh.Get(), submesh, material.Get(), toWorld, block});
  triangles_ += mesh->Triangles(submesh).Count() / 3;
}

void DrawList::Add(Mesh& mesh, int submesh, Material* material, const Mat4& toWorld) {
  if (!material || submesh < 0 || submesh >= mesh.SubmeshCount()) return;
  const List<int>& triangles = mesh.Triangles(submesh);
  if (triangles.Empty()) return;
  draws_.push_back({&mesh, submesh, material, toWorld});
  triangles_ += triangles.Count() / 3;
}

void DrawList::Clear() {
  draws_.clear();
  blocks_.clear();
  triangles_ = 0;
}

void DrawList::AddRectangle(Rect rectangle, Color color, Ref<Texture> texture, Rect uvRegion) {
  AddRectangle(rectangle, color, texture, uvRegion, Material::Default(Shader::kTransparent), Mat4(1));
}

void DrawList::AddRectangle(Rect rectangle, Color color, Ref<Texture> texture, Rect uvRegion, Ref<Material> material,
                            const Mat4& toWorld) {
  static const PropertyId kUvTransform("_MainTexTransform");
  PropertyBlock properties;
  // The block's colour hides the material's, so the two are multiplied here: alpha 0.5 on a
  // material of alpha 0.5 gives 0.25.
  properties.SetColor(kMainColor, color * material->MainColor());
  if (!texture.IsUnset()) properties.SetTexture(kMainTexture, texture);
  // Scale, then offset: the region from (0.5, 0) to (1, 1) gives (0.5, 1, 0.5, 0).
  if (uvRegion != Rect{0, 0, 1, 1}) properties.SetVector(kUvTransform, Vec4(uvRegion.Size(), uvRegion.Min()));
  const Mat4 placed = glm::scale(glm::translate(toWorld, WithZ(rectangle.Min())), WithZ(rectangle.Size(), 1));
  Add(Mesh::UnitQuad(), 0, material, placed, std::move(properties));
}

}  // namespace engine
