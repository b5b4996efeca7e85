#pragma once

#include "graphics/svg/SVGMeshUse.h"

namespace engine {
class MeshRenderer;
}

namespace Kelo {

/// Shows one cached mesh through its node's `MeshRenderer`, which it adds when there is none. The
/// `SvgMeshInterface` beside it sets the authored drawing, or else `GetMesh` does.
class SVGMeshComponent : public Behaviour {
 public:
  // The drawing: authored, and then following `SetMesh`.
  std::string m_svgBundle;
  uint32_t m_svgFilename32 = 0;
  bool IsOutline = false;  ///< Shows the drawing's outline mesh instead.

  Event<> OnMeshChange;

  const std::string& SVGBundle() const { return m_svgBundle; }
  uint32_t SVGFilename32() const { return m_svgFilename32; }
  const std::optional<SVGMeshResource::ResourceID>& SVGResourceID() const { return use_.ID(); }
  /// One for each submesh; empty without a mesh.
  const List<uint8_t>& UserTypes() const;

  /// Tells whether anything changed. Throws when the mesh can't be built.
  bool SetMesh(const std::optional<SVGMeshResource::ResourceID>& newResourceID, bool forceReload = false,
               bool autoCreateRenderer = true);
  /// Sets the stored drawing first, when no mesh is held.
  Ref<Mesh> GetMesh();
  bool HasValidSVG() const;

  void SetupRenderer();
  /// Sets it up when there is none yet. Its `SharedMesh` is the mesh that is shown.
  Ref<MeshRenderer> GetMeshRenderer();
  bool IsRenderable() const { return m_meshRenderer && use_.Mesh(); }

  void ResetToDefaultSharedMaterials();
  void AssignMaterials(const List<Ref<Material>>& materials);
  /// The mesh's own materials, one for each submesh; empty without a mesh.
  const List<Ref<Material>>& SharedMaterials() const;

 protected:
  void OnDestroyed() override;

 private:
  Ref<Mesh> ShownMesh() const;

  Ref<MeshRenderer> m_meshRenderer;
  SVGMeshUse use_;
};

}  // namespace Kelo
