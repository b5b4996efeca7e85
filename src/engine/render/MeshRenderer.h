#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws each submesh of a mesh with the material of the same index. A submesh without one is not drawn, and
/// spare materials draw the last submesh again.
class MeshRenderer : public Renderer {
 public:
  Ref<Mesh> SharedMesh;  ///< Others may be using it: see `OwnMesh`.

  /// First replaces the mesh with a copy (or a new, empty one) that is this renderer's alone and is destroyed with it.
  Ref<Mesh> OwnMesh();

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 protected:
  void OnAfterAssetLoad() override;
};

}  // namespace engine
