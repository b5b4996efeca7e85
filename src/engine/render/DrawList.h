#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

class Material;
class Mesh;

/// What a renderer or an overlay wants drawn. Meshes and materials are read after everything has been added, so
/// each draw that differs needs a mesh, material or property block of its own.
class DrawList {
 public:
  struct Draw {
    engine::Mesh* Mesh;
    int Submesh;
    engine::Material* Material;
    Mat4 ToWorld;
    const PropertyBlock* Properties = nullptr;
    const PropertyBlock* RendererProperties = nullptr;
  };

  /// A missing mesh, submesh or material adds nothing.
  void Add(Ref<Mesh> mesh, int submesh, Ref<Material> material, const Mat4& toWorld, PropertyBlock properties = {});
  /// The same for a mesh and material that the caller has found alive.
  void Add(Mesh& mesh, int submesh, Material* material, const Mat4& toWorld);
  /// The same again, of a draw made before and kept, its triangles counted then.
  void AddKept(Mesh& mesh, int submesh, Material& material, const Mat4& toWorld, int triangles) {
    draws_.push_back({&mesh, submesh, &material, toWorld});
    triangles_ += triangles;
  }
  /// A translucent rectangle at z = 0, showing the part `uvRegion` of the texture, or plain colour without one.
  void AddRectangle(Rect rectangle, Color color, Ref<Texture> texture = {}, Rect uvRegion = {0, 0, 1, 1});
  /// The same with any material, anywhere. The colour multiplies the material's.
  void AddRectangle(Rect rectangle, Color color, Ref<Texture> texture, Rect uvRegion, Ref<Material> material,
                    const Mat4& toWorld);

  std::vector<Draw>& Draws() { return draws_; }
  /// Forgets every draw, and keeps the room they took.
  void Clear();
  int TriangleCount() const { return triangles_; }

 private:
  std::vector<Draw> draws_;
  std::deque<PropertyBlock> blocks_;
  int triangles_ = 0;
};

}  // namespace engine
