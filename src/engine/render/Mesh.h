#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Assets.h"

namespace engine {

class MeshRenderer;

namespace gpu {
class MeshBuffer;
}

/// Triangles in submeshes, over one set of vertices. A change shows the next time it is drawn. Colours default to
/// white and the other lists to zero, when they have fewer entries than there are vertices. Both faces are drawn.
class Mesh : public Asset {
 public:
  Mesh();
  ~Mesh() override;

  /// From (0, 0) to (1, 1), in position and texture coordinates. Shared: do not change or destroy it.
  static Ref<Mesh> UnitQuad();
  Ref<Mesh> Copy() const;

  int VertexCount() const { return vertices_.Count(); }
  const List<Vec3>& Vertices() const { return vertices_; }
  const List<Color32>& Colors() const { return colors_; }
  const List<Vec2>& Uvs() const { return uvs_; }
  const List<Vec2>& SecondUvs() const { return secondUvs_; }
  const List<Vec3>& Normals() const { return normals_; }
  void SetVertices(List<Vec3> vertices);
  void SetColors(List<Color32> colors);
  void SetUvs(List<Vec2> uvs);
  void SetSecondUvs(List<Vec2> uvs);
  void SetNormals(List<Vec3> normals);

  int SubmeshCount() const { return submeshes_.Count(); }
  void SetSubmeshCount(int count);
  /// Three vertex indices for each triangle.
  const List<int>& Triangles(int submesh) const { return submeshes_[submesh]; }
  /// Those of every submesh, one after the other.
  List<int> AllTriangles() const;
  /// Adds submeshes as needed. A submesh with an index out of range is not drawn, which is logged.
  void SetTriangles(List<int> indices, int submesh = 0);

  /// Around the vertices, unless `SetBounds` came after `SetVertices`.
  const Bounds& LocalBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds);

  void Clear();

 protected:
  void OnDestroyed() override;

 private:
  friend class MeshRenderer;
  friend class gpu::MeshBuffer;

  /// Tells the renderer when the bounds or the triangles change, until then.
  void Watch(MeshRenderer& renderer);
  void TellWatchers();

  template <class T>
  void Replace(List<T>& list, List<T>& values) {
    list = std::move(values);
    changed_ = true;
  }

  List<Vec3> vertices_, normals_;
  List<Color32> colors_;
  List<Vec2> uvs_, secondUvs_;
  List<List<int>> submeshes_;
  Bounds bounds_;
  Ref<MeshRenderer> copiedFor_;
  std::vector<Ref<MeshRenderer>> watchers_;
  uint32_t watchRound_ = 1;
  bool changed_ = true;
  std::unique_ptr<gpu::MeshBuffer> buffer_;
};

}  // namespace engine
