#pragma once

#include <optional>

#include "svgruntime/Tessellator.h"

namespace svg {

/// A drawing cut into triangles.
struct MeshData {
  static constexpr size_t kMaxVertices = 65000;
  static constexpr size_t kMaxTriangles = 65000;
  static constexpr size_t kMaxShapes = 4000;

  struct ShapeRange {
    Paint paint;
    uint8_t userType;
    size_t firstVertex, endVertex, firstIndex;
  };

  Triangles triangles;
  std::vector<ShapeRange> shapes;
  Triangles outline;
  std::vector<glm::vec2> outlineNormals;  ///< Pointing out of the silhouette.

  /// Nothing for a drawing that is over the limits or can't be cut.
  static std::optional<MeshData> From(const Drawing& drawing, float tolerance, Tessellator& tessellator);
};

}  // namespace svg
