/*
 * Turns the mesh of the node's SVG component into interface geometry, or draws a plain rectangle
 * when there is none. `OnRectSizeChanged` works out the scale from the resize mode and
 * `RebuildGeometry` applies it to the vertices, so a new size must be handled before the rebuild.
 * Both call `ConfigureMesh` first to have the current mesh.
 */
#include "graphics/animation/UIMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "graphics/svg/SVGMeshComponent.h"

DESCRIBE_ENUM(UIMesh::ResizeMode, FitToGUI, MaintainAspectKeepGUIWidth, MaintainAspectKeepGUIHeight, OverrideScale);
DESCRIBE(UIMesh, UiGraphic, m_ResizeMode, m_MeshScaleX, m_MeshScaleY, m_Texture);

void UIMesh::SetResizeMode(ResizeMode mode, float overrideScaleX, float overrideScaleY) {
  m_ResizeMode = mode;
  // These last only with `OverrideScale`; in the other modes the size change below works them out
  // anew once there is a mesh.
  m_MeshScaleX = overrideScaleX;
  m_MeshScaleY = overrideScaleY;
  OnRectSizeChanged();
  RebuildGeometry();
}

void UIMesh::SetTexture(Ref<Texture> texture) {
  if (texture == m_Texture) return;
  m_Texture = texture;
  MarkMaterialsDirty();
}

void UIMesh::ConfigureMesh() {
  const Ref<SVGMeshComponent> holder = GetComponent<SVGMeshComponent>();
  if (!holder) return;
  if (!holder->IsRenderable()) {
    holder->SetMesh(SVGMeshResource::ResourceID(holder->SVGBundle(), holder->SVGFilename32()), true, false);
  }
  use_.Set(holder->SVGResourceID());
  if (use_.Mesh()) Mesh = use_.Mesh()->Mesh();
}

void UIMesh::CleanupMesh() {
  use_.Set(std::nullopt);
  Mesh = nullptr;
}

void UIMesh::OnRectSizeChanged() {
  ConfigureMesh();
  if (!Mesh || Mesh->VertexCount() == 0) return;
  // Only `FitToGUI` measures the mesh; the other modes take it as a unit square. A 2 by 4 mesh in
  // a 100 by 100 rectangle gets scales of 50 and 25. Keeping the width of a 100 by 60 rectangle
  // gives 100 for both, and the rectangle becomes 100 by 100.
  const Vec2 size = m_ResizeMode == ResizeMode::FitToGUI ? XY(Mesh->LocalBounds().Size()) : Vec2(1);
  if (m_ResizeMode != ResizeMode::OverrideScale) {
    const Vec2 fit = rect()->Size() / size;
    m_MeshScaleX = m_ResizeMode == ResizeMode::MaintainAspectKeepGUIHeight ? fit.y : fit.x;
    m_MeshScaleY = m_ResizeMode == ResizeMode::MaintainAspectKeepGUIWidth ? fit.x : fit.y;
  }
  rect()->SetSize(size * Vec2(m_MeshScaleX, m_MeshScaleY));
}

void UIMesh::RebuildGeometry() {
  engine::Mesh& geometry = *Geometry();
  geometry.Clear();
  ConfigureMesh();
  if (!Mesh) return BuildRectangle();

  List<Vec3> vertices = Mesh->Vertices();
  for (Vec3& vertex : vertices) vertex *= Vec3(m_MeshScaleX, m_MeshScaleY, 1);
  // Vertices without a colour of their own take that of the graphic.
  List<Color32> colors = Mesh->Colors();
  while (colors.Count() < vertices.Count()) colors.Add(color);
  // The interface has no depth buffer, so the triangles of all submeshes go back to front.
  const List<int> indices = Mesh->AllTriangles();
  List<int> starts;
  for (int i = 0; i < indices.Count(); i += 3) starts.Add(i);
  // Sorts whole triangles by the depth of their first corner alone: depths 0, 2 and 1 are drawn as
  // 2, 1, 0.
  starts.Sort([&](int a, int b) { return vertices[indices[a]].z > vertices[indices[b]].z; });
  List<int> triangles;
  for (int start : starts) triangles.AddRange(std::span(indices.data() + start, 3));

  // Moved only now, because the sort reads the vertices.
  geometry.SetVertices(std::move(vertices));
  geometry.SetColors(std::move(colors));
  geometry.SetUvs(Mesh->Uvs());
  geometry.SetTriangles(std::move(triangles));
}

void UIMesh::BuildRectangle() {
  const Vec2 low = rect()->LocalRect().Min(), high = rect()->LocalRect().Max();
  engine::Mesh& geometry = *Geometry();
  geometry.SetVertices({{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}});
  geometry.SetColors(List<Color32>(4, color));
  // The lower edge has v = 1, so v runs downwards.
  geometry.SetUvs({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
  geometry.SetTriangles({0, 1, 2, 2, 3, 0});
}

void UIMesh::RebuildMaterials() {
  UiGraphic::RebuildMaterials();
  // Set after the base class has rebuilt, so that this texture is the one that stands.
  texture_ = m_Texture;
}
