/*
 * Converts colours to hue, saturation and value, and blends and compares them on a hue circle.
 */
#include "behaviours/ColorHSV.h"

#include "frame/MathUtils.h"

DESCRIBE(ColorHSV, void, Hue, Sat, Val);

constexpr float kHueWeight = 1.4f;

ColorHSV::ColorHSV(Color rgb) {
  const Vec3 hsv = rgb.ToHsv();
  Hue = hsv.x;
  Sat = hsv.y;
  Val = hsv.z;
}

ColorHSV ColorHSV::Lerp(ColorHSV a, ColorHSV b, float t) {
  return {Kelo::Utils::MathUtils::LerpWrap01(a.Hue, b.Hue, t), ::engine::Lerp(a.Sat, b.Sat, t),
          ::engine::Lerp(a.Val, b.Val, t)};
}

float ColorHSV::HeuristicDistance(ColorHSV a, ColorHSV b) {
  // The largest difference counts, not the sum: hues 0.9 and 0.1 lie 0.2 apart across red and
  // weigh 0.28.
  return std::max({kHueWeight * std::abs(Kelo::Utils::MathUtils::DeltaWrap01(a.Hue, b.Hue)), std::abs(b.Sat - a.Sat),
                   std::abs(b.Val - a.Val)});
}
