#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace art {

/// Channels from 0 to 1, not premultiplied.
using Rgba = glm::dvec4;

/// Any CSS colour but `currentColor`. Throws SvgFault.
Rgba ParseColor(std::string_view text);
std::array<uint8_t, 4> ToBytes(const Rgba& color);

}  // namespace art
