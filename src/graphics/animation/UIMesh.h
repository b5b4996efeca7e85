#pragma once

#include "engine/ui/UiGraphic.h"
#include "graphics/svg/SVGMeshUse.h"

/// Draws the mesh of the `SVGMeshComponent` beside it in the interface, or a plain rectangle when there is none.
class UIMesh : public UiGraphic {
 public:
  enum class ResizeMode { FitToGUI, MaintainAspectKeepGUIWidth, MaintainAspectKeepGUIHeight, OverrideScale };

  // Authored. Code changes them through the setters.
  ResizeMode m_ResizeMode = ResizeMode::FitToGUI;
  float m_MeshScaleX = 1;
  float m_MeshScaleY = 1;
  Ref<Texture> m_Texture;

  Ref<engine::Mesh> Mesh;

  float MeshScaleX() const { return m_MeshScaleX; }
  float MeshScaleY() const { return m_MeshScaleY; }
  void SetResizeMode(ResizeMode mode, float overrideScaleX = 1, float overrideScaleY = 1);
  void SetTexture(Ref<Texture> texture);

  void ConfigureMesh();
  void CleanupMesh();

 protected:
  void OnRectSizeChanged() override;
  void RebuildGeometry() override;
  void RebuildMaterials() override;
  void OnDestroyed() override { CleanupMesh(); }

 private:
  void BuildRectangle();

  Kelo::SVGMeshUse use_;
};
