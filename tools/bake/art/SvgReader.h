#pragma once

#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/art/Layer.h"

namespace art {

/// All that one SVG file gives.
struct SvgContents {
  DrawingInfo info;
  std::vector<svg::Drawing> frames;
  GradientRows gradients;
};

/// Throws Error.
SvgContents ReadSvg(const Source& source);

}  // namespace art
