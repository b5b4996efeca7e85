#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws each submesh of a mesh with the material of the same index. A submesh without one is not drawn, and
/// spare materials draw the last submesh again.
class MeshRenderer : public Renderer {
 public:
  /// A reference to the mesh that tells the renderer when it is given another.
  class MeshSlot : public Ref<Mesh> {
   public:
    using DescribedAs = Ref<Mesh>;

    MeshSlot() = default;
    MeshSlot(const MeshSlot&) = default;
    MeshSlot(Ref<Mesh> mesh) : Ref<Mesh>(mesh) {}
    MeshSlot& operator=(const MeshSlot& other) { return *this = Ref<Mesh>(other); }
    MeshSlot& operator=(Ref<Mesh> mesh);
  };

  MeshSlot SharedMesh;  ///< Others may be using it: see `OwnMesh`.

  /// First replaces the mesh with a copy (or a new, empty one) that is this renderer's alone and is destroyed with it.
  Ref<Mesh> OwnMesh();

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 protected:
  void OnAfterAssetLoad() override;
  bool TracksBounds() const override { return true; }
  void OnBoundsMeasured() override;
  bool KeepsDraws() const override { return true; }

 private:
  friend class Mesh;

  /// It has another mesh, or its mesh changed its bounds or its triangles.
  void MeshChanged();

  ObjectId watched_;           ///< The mesh that tells of its changes.
  uint32_t watchedRound_ = 0;  ///< And since when.
};

}  // namespace engine
