#pragma once

namespace Kelo::ReachKit::DisplayMetricsUtil {

enum class ResolutionType { ldpi, mdpi, hdpi, xhdpi };

inline constexpr float DEFAULT_DPI = 160;

/// How dense the screen's pixels are.
ResolutionType GetResolutionType();

}  // namespace Kelo::ReachKit::DisplayMetricsUtil
