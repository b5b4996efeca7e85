#pragma once

#include "engine/Engine.h"

/// A colour as hue, saturation and value, each in [0, 1]; hues 0 and 1 are both red.
struct ColorHSV {
  float Hue = 0, Sat = 0, Val = 0;

  ColorHSV() = default;
  ColorHSV(float hue, float sat, float val) : Hue(hue), Sat(sat), Val(val) {}
  /// Drops the alpha.
  explicit ColorHSV(Color rgb);

  /// Opaque.
  Color ToColor() const { return Color::FromHsv(Hue, Sat, Val); }
  operator Color() const { return ToColor(); }
  operator Color32() const { return Color32(ToColor()); }

  /// The hue goes the shorter way round the circle.
  static ColorHSV Lerp(ColorHSV a, ColorHSV b, float t);
  /// In [0, 1]; hue differences weigh 1.4 times as much as the others.
  static float HeuristicDistance(ColorHSV a, ColorHSV b);
};
