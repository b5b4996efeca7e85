#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// Channels run from 0 to 1, and are not multiplied by alpha.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Clear() { return {}; }
  /// Hue, saturation and value all run from 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);
  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  Vec3 ToHsv() const;
  /// "RRGGBBAA".
  std::string ToHex() const;

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
};

/// A colour in bytes. Converts both ways, clamping and rounding.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  Color32(Color color);
  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  bool operator==(const Color32&) const = default;
};

constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
bool Approximately(Color a, Color b);

}  // namespace engine
