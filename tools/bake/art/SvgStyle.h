#pragma once

#include "tools/bake/art/Layer.h"
#include "tools/bake/art/Stroke.h"
#include "tools/bake/art/SvgDocument.h"

namespace art {

/// What an element inherits from those around it.
struct SvgStyle {
  std::string_view fillPaint = "black", strokePaint = "none", color = "black";
  double fillOpacity = 1, strokeOpacity = 1;
  FillRule fillRule = FillRule::NonZero, clipRule = FillRule::NonZero;
  Stroke stroke;
  bool visible = true;
  uint8_t userType = 0;

  /// Takes on what `element` says. Throws SvgFault.
  void Apply(pugi::xml_node element, Vec viewSize);
  /// The style of an element where it stands in the file, not where it is used.
  static SvgStyle InPlace(pugi::xml_node element, Vec viewSize);

  /// Any colour, `currentColor` too.
  Rgba ColorOf(std::string_view text) const;
};

/// What percentages that lie along neither axis are taken of.
inline double Diagonal(Vec size) { return glm::length(size) / std::sqrt(2.0); }

/// The ink of a gradient element for a shape; without stops when it paints nothing. Throws SvgFault.
Ink GradientInk(const SvgDocument& document, pugi::xml_node gradient, const Matrix& boundingBox, const Matrix& toPixels,
                Vec viewSize);

}  // namespace art
