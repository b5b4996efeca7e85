/*
 * Gathers the triangles of all shapes in one list, noting where each shape's part lies, and cuts
 * the outline into a list of its own. The outline must be the tessellator's last job, because its
 * normals are built from the contour ends of that call.
 */
#include "svgruntime/MeshData.h"

namespace svg {
namespace {

bool IsWithinLimits(const Triangles& triangles) {
  return triangles.vertices.size() <= MeshData::kMaxVertices && triangles.indices.size() <= 3 * MeshData::kMaxTriangles;
}

glm::vec2 UnitOrZero(glm::vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : vector;
}

std::vector<glm::vec2> OutwardNormals(std::span<const glm::vec2> vertices, std::span<const size_t> contourEnds) {
  // Vertices added at crossings lie past the last contour end and keep a zero normal.
  std::vector<glm::vec2> normals(vertices.size());
  size_t start = 0;
  for (size_t end : contourEnds) {
    for (size_t i = start; i < end; ++i) {
      const glm::vec2 before = vertices[i == start ? end - 1 : i - 1];
      const glm::vec2 after = vertices[i + 1 == end ? start : i + 1];
      // Both edges are made unit length first, so that a long one doesn't outweigh a short one.
      const glm::vec2 along = UnitOrZero(UnitOrZero(vertices[i] - before) + UnitOrZero(after - vertices[i]));
      // A quarter turn clockwise points out of an anticlockwise contour: along (1, 0), the bottom
      // edge, gives (0, -1).
      normals[i] = {along.y, -along.x};
    }
    start = end;
  }
  return normals;
}

}  // namespace

std::optional<MeshData> MeshData::From(const Drawing& drawing, float tolerance, Tessellator& tessellator) {
  if (drawing.shapes.size() > kMaxShapes) return std::nullopt;

  MeshData mesh;
  Triangles& triangles = mesh.triangles;
  for (const Shape& shape : drawing.shapes) {
    const size_t firstVertex = triangles.vertices.size();
    const size_t firstIndex = triangles.indices.size();
    if (!tessellator.Add(shape.contours, tolerance, triangles) || !IsWithinLimits(triangles)) return std::nullopt;
    mesh.shapes.push_back({shape.paint, shape.userType, firstVertex, triangles.vertices.size(), firstIndex});
  }

  if (!tessellator.Add(drawing.outline, tolerance, mesh.outline) || !IsWithinLimits(mesh.outline)) return std::nullopt;
  mesh.outlineNormals = OutwardNormals(mesh.outline.vertices, tessellator.ContourEnds());
  return mesh;
}

}  // namespace svg
