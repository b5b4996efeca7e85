#pragma once

#include <map>
#include <span>

#include "tools/bake/art/Region.h"
#include "tools/bake/art/SvgColor.h"

namespace art {

struct GradientStop {
  double offset;
  Rgba color;
};

/// A colour or a gradient.
struct Ink {
  svg::PaintKind kind = svg::PaintKind::Solid;
  std::vector<GradientStop> stops;  ///< One for a colour.
  /// From pixels to where the gradient runs along x from 0 to 1, or out to the unit circle.
  Matrix toGradient{1};
};

/// The fill or the stroke of one element.
struct Layer {
  Region region;
  Ink ink;
  double opacity = 1;
  uint8_t userType = 0;
  bool abuts = false;  ///< It was cut to fit other layers, so its edges must stay exactly where they are.
};

/// The value of a class such as "skin".
std::optional<uint8_t> UserTypeOfClass(std::string_view name);
/// The classes that give a user type, in its order.
std::span<const std::string_view> UserTypeClasses();

/// Makes layers look as if they were drawn together and then blended at `opacity`: none shows through another.
void FadeAsGroup(std::vector<Layer>& layers, double opacity);

/// Rows of the gradient texture, in RGBA bytes, by their hash.
using GradientRows = std::map<uint32_t, std::vector<uint8_t>>;

/// Adds the layer's gradient, if it has one, to `gradients`.
svg::Shape ToShape(const Layer& layer, GradientRows& gradients);

}  // namespace art
