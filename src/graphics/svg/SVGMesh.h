#pragma once

#include "graphics/svg/SVGHardwareSettings.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace Kelo {

/// One drawing as a mesh, whose submeshes group the shapes that can share a material. Get one from `SVGMeshResource`.
class SVGMesh {
 public:
  /// Throws when the drawing can't be converted. With `allowSubmeshInterweaving` a shape may join any earlier
  /// submesh, which takes a depth buffer to look right.
  SVGMesh(const std::string& bundleName, uint32_t filename32, SVGToleranceLevel toleranceLevel, bool isMasked,
          Ref<Material> materialOverride, bool allowSubmeshInterweaving);

  /// Loads the materials and the gradients, once.
  static void GlobalInit();
  /// The next drawing loads the materials and the gradients again, and reads its bundle again, as at a launch: for a
  /// launch that begins again within one process, on another package.
  static void ForgetGlobals();
  /// Has the gradient materials show this texture.
  static void SetGradientTexture(Ref<Texture> gradients);
  static Ref<Material> GetCorrectMaterial(bool hasGradient, bool isTransparent, bool isMasked);
  static Ref<Material> UIMaterial();
  static Ref<Material> UIGradientMaterial();

  Ref<engine::Mesh> Mesh() const { return m_mesh; }
  /// The silhouette with outward normals, for the drawings that have one.
  Ref<engine::Mesh> OutlineMesh() const { return m_outlineMesh; }

  int SubMeshCount() const;
  // One for each submesh.
  const List<Ref<Material>>& Materials() const { return m_materials; }
  const List<uint8_t>& UserTypes() const { return m_userType; }
  bool SubmeshHasGradient(int submesh) const { return submeshGradientStatuses[submesh]; }

  /// Destroys the meshes.
  void Unload();

 private:
  void CreateMeshFromSVG(const std::string& bundleName, SVGToleranceLevel toleranceLevel,
                         bool allowSubmeshInterweaving);
  void SetupMaterialsAndTriangles(bool allowSubmeshInterweaving);
  void SetupOutline();

  uint32_t m_filename32;
  bool m_isMasked;
  Ref<Material> m_materialOverride;
  Ref<engine::Mesh> m_mesh;
  Ref<engine::Mesh> m_outlineMesh;
  List<Ref<Material>> m_materials;
  List<uint8_t> m_userType;
  List<bool> submeshGradientStatuses;
};

}  // namespace Kelo
