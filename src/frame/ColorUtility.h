#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Kelo::Utils::ColorUtility {

/// "#RRGGBBAA".
inline std::string ToHtmlStringRGBA(engine::Color color) { return "#" + color.ToHex(); }

}  // namespace Kelo::Utils::ColorUtility
