#pragma once

#include "engine/Engine.h"

enum class KeloAspectRatio : uint8_t { None, iPhone16x9, iPad4x3, iPhoneX812x375 };

/// Where a view is, and how large, on a screen of one shape.
struct KeloAspectOverride {
  KeloAspectRatio aspectRatio = KeloAspectRatio::None;
  Vec2 size;
  Vec2 uiPosition;
};

namespace KeloAspectRatioExtensions {

/// Width over height. Throws for `None`.
float FloatValue(KeloAspectRatio ratio);
/// The one that the main camera has, or `None`.
KeloAspectRatio GetCurrentAspectRatio();

}  // namespace KeloAspectRatioExtensions
