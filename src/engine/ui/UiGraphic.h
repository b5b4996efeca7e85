#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// Something that a canvas draws in the node's `UiRect`. A subclass fills `Geometry()` and `materials_` when it is
/// asked to, which is just before it is drawn.
///
/// The canvas sees to masks and groups by giving each draw "_Color", "_Stencil", "_StencilComp", "_StencilOp",
/// "_StencilReadMask", "_StencilWriteMask" and "_ColorMask". A shader that reads those needs no masked materials.
class UiGraphic : public Behaviour {
 public:
  Color color = Color::White();  ///< A change has the geometry rebuilt, as one of the rectangle does.
  bool TakesPointers = true;
  bool Maskable = true;

  /// The node's, which is added when it has none.
  Ref<UiRect> rect() const;
  void SetAlpha(float alpha) { color.a = alpha; }

  void MarkGeometryDirty() { geometryDirty_ = true; }
  void MarkMaterialsDirty() { materialsDirty_ = true; }
  /// Rebuilds what is dirty.
  void Refresh();

  /// In the node's own space.
  Ref<Mesh> Geometry();
  const List<Ref<Material>>& Materials() const { return materials_; }
  Ref<Texture> MainTexture() const { return texture_; }

  /// Shows the texture × the vertex colours.
  static Ref<Material> DefaultMaterial();

 protected:
  /// Asked before each refresh, for subclasses that watch fields of their own.
  virtual void CheckForChanges() {}
  /// Called before the rebuild that follows a change of size.
  virtual void OnRectSizeChanged() {}
  virtual void RebuildGeometry() = 0;
  /// By default, one `DefaultMaterial`.
  virtual void RebuildMaterials();

  List<Ref<Material>> materials_;  ///< One for each submesh.
  Ref<Texture> texture_;           ///< When set, replaces the materials' "_MainTex".

 private:
  Ref<Mesh> geometry_;
  Rect builtRect_;
  Color builtColor_;
  bool geometryDirty_ = true;
  bool materialsDirty_ = true;
};

/// Clips everything below its node to the shape of the node's graphic. Masks nest.
class UiMask : public Component {
 public:
  bool ShowGraphic = true;
};

/// Fades or disables everything at and below its node.
class UiGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool TakesPointers = true;
};

}  // namespace engine
