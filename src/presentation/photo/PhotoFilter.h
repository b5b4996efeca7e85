#pragma once

#include "engine/Engine.h"

enum class PhotoFilter { Normal, Greyscale, Sepia, Inverted, Gradient, RobotCafe, Cartoon };

namespace PhotoFilters {

/// After the last comes the first.
PhotoFilter Next(PhotoFilter filter);
bool FilterUsesBlur(PhotoFilter filter);
/// Blurs and filters a picture whose bottom row comes first, and gives it as opaque RGBA bytes.
List<uint8_t> ApplyAndPostProcessPixels(const List<Color32>& pixels, Vec2i size, PhotoFilter filter, bool allowBlur);

}  // namespace PhotoFilters
