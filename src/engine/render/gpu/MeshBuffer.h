#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::gpu {

/// Where shaders find each list of a mesh.
enum Attribute : uint32_t { kPositionAttribute, kColorAttribute, kUvAttribute, kSecondUvAttribute, kNormalAttribute };

/// A mesh's copy on the graphics card.
class MeshBuffer {
 public:
  MeshBuffer();
  MeshBuffer(const MeshBuffer&) = delete;
  ~MeshBuffer();

  /// The mesh's buffer, brought up to date.
  static MeshBuffer& Of(Mesh& mesh);

  void Bind() const;
  void Draw(int submesh) const;

 private:
  struct IndexRange {
    int First;
    int Count;
  };

  void UploadVertices(const Mesh& mesh);
  void UploadIndices(const Mesh& mesh);

  uint32_t layout_ = 0, vertices_ = 0, indices_ = 0;
  std::vector<IndexRange> submeshes_;
};

}  // namespace engine::gpu
