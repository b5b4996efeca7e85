/*
 * Holds vertex lists and submeshes, which the setters replace whole while marking the mesh as
 * changed. Changes to bounds or triangles also notify the renderers that watch. A watch is good
 * for one notice: the renderer must call `Watch` again, which `MeshRenderer` does once its bounds
 * are measured.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/MeshBuffer.h"

namespace engine {

DESCRIBE(Mesh, Asset);

// Both are defined here, where `MeshBuffer` is a complete type, as destroying the `unique_ptr`
// needs it.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

Ref<Mesh> Mesh::UnitQuad() {
  static Ref<Mesh> quad;
  // Also true when the shared quad was destroyed, which makes a new one.
  if (!quad) {
    quad = Assets::Create<Mesh>();
    quad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    quad->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
  }
  return quad;
}

Ref<Mesh> Mesh::Copy() const {
  const Ref<Mesh> copy = Assets::Create<Mesh>();
  copy->Name = Name;
  copy->vertices_ = vertices_;
  copy->normals_ = normals_;
  copy->colors_ = colors_;
  copy->uvs_ = uvs_;
  copy->secondUvs_ = secondUvs_;
  copy->submeshes_ = submeshes_;
  // Copied directly, so bounds given through `SetBounds` survive. The watchers and the buffer stay
  // with the original.
  copy->bounds_ = bounds_;
  return copy;
}

void Mesh::SetVertices(List<Vec3> vertices) {
  Replace(vertices_, vertices);
  Vec3 min = vertices_.Empty() ? Vec3() : vertices_.First(), max = min;
  for (const Vec3& vertex : vertices_) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  bounds_ = Bounds::FromMinMax(min, max);
  TellWatchers();
}

void Mesh::SetBounds(const Bounds& bounds) {
  bounds_ = bounds;
  TellWatchers();
}

void Mesh::Watch(MeshRenderer& renderer) {
  // The same mesh and round mean that the renderer is already on the list.
  if (renderer.watched_ == Id() && renderer.watchedRound_ == watchRound_) return;
  renderer.watched_ = Id();
  renderer.watchedRound_ = watchRound_;
  watchers_.push_back(&renderer);
}

void Mesh::TellWatchers() {
  if (watchers_.empty()) return;
  // The round moves on and the list is emptied before anyone is told, so a renderer that watches
  // again during its notice joins the new list and is not lost.
  ++watchRound_;
  for (const Ref<MeshRenderer> renderer : std::exchange(watchers_, {})) {
    if (MeshRenderer* watcher = renderer.Get()) watcher->MeshChanged();
  }
}

// These four touch neither bounds nor triangles, so no watcher is told.
void Mesh::SetColors(List<Color32> colors) { Replace(colors_, colors); }
void Mesh::SetUvs(List<Vec2> uvs) { Replace(uvs_, uvs); }
void Mesh::SetSecondUvs(List<Vec2> uvs) { Replace(secondUvs_, uvs); }
void Mesh::SetNormals(List<Vec3> normals) { Replace(normals_, normals); }

void Mesh::SetSubmeshCount(int count) {
  submeshes_.Resize(count);
  changed_ = true;
  TellWatchers();
}

List<int> Mesh::AllTriangles() const {
  List<int> all;
  for (const List<int>& indices : submeshes_) all.AddRange(indices);
  return all;
}

void Mesh::SetTriangles(List<int> indices, int submesh) {
  // Setting submesh 2 of a mesh that has one makes three, with submesh 1 left empty.
  if (submesh >= SubmeshCount()) SetSubmeshCount(submesh + 1);
  Replace(submeshes_[submesh], indices);
  TellWatchers();
}

void Mesh::Clear() {
  SetVertices({});
  SetColors({});
  SetUvs({});
  SetSecondUvs({});
  SetNormals({});
  SetSubmeshCount(0);
}

void Mesh::OnDestroyed() {
  Clear();
  buffer_.reset();
}

}  // namespace engine
