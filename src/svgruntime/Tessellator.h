#pragma once

#include <memory>
#include <span>

#include "svgruntime/Drawing.h"

class GLUtesselator;

namespace svg {

struct Triangles {
  std::vector<glm::vec2> vertices;
  std::vector<int32_t> indices;
};

/// Cuts areas into anticlockwise triangles.
class Tessellator {
 public:
  Tessellator();

  /// Appends the area inside `contours`, leaving out points whose detail is
  /// below `tolerance`. The points that stay come first and in order; crossings
  /// of edges may follow them. False when the area can't be cut.
  bool Add(std::span<const Contour> contours, float tolerance, Triangles& result);

  /// Where each contour of the last area ends in the vertices.
  std::span<const size_t> ContourEnds() const { return contourEnds; }

 private:
  bool AddGeneral(size_t firstVertex);

  std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> cutter;
  std::vector<size_t> contourEnds;
  Triangles* target = nullptr;
  bool failed = false;
};

}  // namespace svg
