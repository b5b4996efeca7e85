#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace svg {

/// A corner of a polygon, in world units with y up.
struct Point {
  glm::vec2 position;
  float detail = 0;  ///< How far the edge strays without this point: it is
                     ///< dropped at any coarser tolerance.
};

/// A closed polygon: anticlockwise around an area, clockwise around a hole.
using Contour = std::vector<Point>;

enum class PaintKind : uint8_t { Solid, Linear, Radial };

struct Paint {
  PaintKind kind = PaintKind::Solid;
  bool translucent = false;
  std::array<uint8_t, 4> color{255, 255, 255, 255};  ///< White for gradients.
  uint32_t gradientHash = 0;
  /// Linear: start, then end. Radial: the centre, then by columns the matrix
  /// that takes its ellipse to a unit circle.
  std::array<float, 6> parameters{};
};

/// An area of one paint. Strokes, clips and fill rules were resolved into its
/// contours when it was baked.
struct Shape {
  Paint paint;
  uint8_t userType = 0;
  std::vector<Contour> contours;
};

/// One frame of one SVG file.
struct Drawing {
  std::vector<Shape> shapes;     ///< Back to front.
  std::vector<Contour> outline;  ///< The silhouette, for drawings that ask for one.
};

/// The CRC-32 that bundles know a drawing by: of `apple`, or of `fridge#2` for
/// a frame. `fridge#0` is `fridge`.
uint32_t NameHash(std::string_view name);

}  // namespace svg
