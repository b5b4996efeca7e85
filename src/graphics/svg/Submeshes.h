#pragma once

#include <span>
#include <vector>

#include "engine/Engine.h"

namespace Kelo {

/// One shape of the drawing that the runtime has just converted.
struct SVGShape {
  std::span<const Vec3> vertices;
  std::span<const int32_t> indices;
  int firstVertex = 0;
  uint8_t userType = 0;
  uint8_t typeLetter = 's';
  uint32_t gradientHash = 0;
  std::span<const float> gradientParameters;

  bool IsSolid() const { return typeLetter == 's' || typeLetter == 'S'; }
  bool IsRadial() const { return typeLetter == 'r' || typeLetter == 'R'; }
  bool IsTranslucent() const { return typeLetter == 'S' || typeLetter == 'L' || typeLetter == 'R'; }
};

/// Shapes that share a material, which is that of the first.
using SubmeshData = std::vector<const SVGShape*>;

/// Groups shapes, back to front, into submeshes in the order in which these must be drawn. Without
/// `allowInterweaving` only neighbours are grouped.
std::vector<SubmeshData> SetupSubmeshes(std::span<const SVGShape> shapes, bool allowInterweaving);

}  // namespace Kelo
