/*
 * Sorts the screen into four density classes.
 */
#include "kit/reachkit/DisplayMetricsUtil.h"

#include "engine/window/Screen.h"

namespace Kelo::ReachKit::DisplayMetricsUtil {

ResolutionType GetResolutionType() {
  using enum ResolutionType;
  const float density = engine::Screen::Dpi() / DEFAULT_DPI;
  // Each bound belongs to the lower class: 240 dpi gives exactly 1.5 and so hdpi.
  return density > 1.5f ? xhdpi : density > 1 ? hdpi : density > 0.75f ? mdpi : ldpi;
}

}  // namespace Kelo::ReachKit::DisplayMetricsUtil
