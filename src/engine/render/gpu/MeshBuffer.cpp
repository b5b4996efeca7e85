/*
 * Copies a mesh's lists into one vertex buffer and one index buffer, and draws its submeshes from
 * there. Of creates the copy on first use and refills it when the mesh is marked as changed. Draw
 * uses whichever layout is bound, so Bind has to come before it.
 */
#include "engine/render/gpu/MeshBuffer.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/Context.h"

namespace engine::gpu {

MeshBuffer::MeshBuffer() {
  glGenVertexArrays(1, &layout_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
}

MeshBuffer::~MeshBuffer() {
  // Once the context is gone OpenGL may not be called, so the names are simply dropped.
  if (!HasContext()) return;
  glDeleteVertexArrays(1, &layout_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

MeshBuffer& MeshBuffer::Of(Mesh& mesh) {
  if (!mesh.buffer_) mesh.buffer_ = std::make_unique<MeshBuffer>();
  MeshBuffer& buffer = *mesh.buffer_;
  if (std::exchange(mesh.changed_, false)) {
    // The layout records the attribute pointers and the index buffer binding, so it must be bound
    // before either upload.
    buffer.Bind();
    buffer.UploadVertices(mesh);
    buffer.UploadIndices(mesh);
  }
  return buffer;
}

void MeshBuffer::Bind() const { glBindVertexArray(layout_); }

void MeshBuffer::Draw(int submesh) const {
  const IndexRange range = submeshes_[submesh];
  // The offset is in bytes, so a First of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, range.Count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.First * sizeof(int)));
}

void MeshBuffer::UploadVertices(const Mesh& mesh) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  std::vector<std::byte> bytes;
  const auto append = [&](Attribute attribute, const auto& values, int components, GLenum type) {
    // A list that is too short is left out whole, and shaders then read the attribute's constant
    // value instead.
    if (values.Count() < mesh.VertexCount()) return glDisableVertexAttribArray(attribute);
    glEnableVertexAttribArray(attribute);
    // The lists lie end to end, so the bytes gathered so far are the offset: with 4 vertices,
    // colors start at 48. Colors are normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, 0, reinterpret_cast<void*>(bytes.size()));
    const auto added = std::as_bytes(std::span(values.data(), mesh.VertexCount()));
    bytes.insert(bytes.end(), added.begin(), added.end());
  };
  append(kPositionAttribute, mesh.Vertices(), 3, GL_FLOAT);
  append(kColorAttribute, mesh.Colors(), 4, GL_UNSIGNED_BYTE);
  append(kUvAttribute, mesh.Uvs(), 2, GL_FLOAT);
  append(kSecondUvAttribute, mesh.SecondUvs(), 2, GL_FLOAT);
  append(kNormalAttribute, mesh.Normals(), 3, GL_FLOAT);
  glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);
}

void MeshBuffer::UploadIndices(const Mesh& mesh) {
  std::vector<int> all;
  submeshes_.clear();
  for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
    std::span indices(mesh.Triangles(submesh).data(), mesh.Triangles(submesh).size());
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= mesh.VertexCount(); })) {
      Log::Error("Submesh {} of the mesh '{}' refers to a vertex that it does not have", submesh, mesh.Name);
      // One bad index empties the whole submesh. It still gets a range, with a count of 0, so the
      // numbers of later submeshes hold.
      indices = {};
    }
    submeshes_.push_back({static_cast<int>(all.size()), static_cast<int>(indices.size())});
    all.insert(all.end(), indices.begin(), indices.end());
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(int), all.data(), GL_STATIC_DRAW);
}

}  // namespace engine::gpu
