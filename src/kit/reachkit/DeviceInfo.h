/*
 * Defines the table of device facts. Its values are variants, so a reader must name the type an
 * entry was stored as; std::get throws std::bad_variant_access for any other.
 */
#pragma once

#include <variant>

#include "engine/Engine.h"

namespace Kelo::ReachKit {

/// Pixels.
struct EdgeInsets {
  float Top = 0, Left = 0, Bottom = 0, Right = 0;
};

enum class DeviceAspectRatioType { Normal, ExtraTall, ExtraWide };

using DeviceValue = std::variant<std::string, int, int64_t, float, List<std::string>, Table<std::string, std::string>,
                                 EdgeInsets, Rect, DeviceAspectRatioType>;
/// Read an entry as `std::get<EdgeInsets>(Facade::DeviceInfo()["SafeAreaInsets"])`.
using DeviceInfoTable = Table<std::string, DeviceValue>;

}  // namespace Kelo::ReachKit
