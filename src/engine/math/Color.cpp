/*
 * Converts colours between float channels, bytes, HSV and hexadecimal text. Both hexadecimal
 * directions pass through `Color32`, so they work in steps of 1/255.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

uint8_t ChannelByte(float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

}  // namespace

Color32::Color32(Color color)
    : r(ChannelByte(color.r)), g(ChannelByte(color.g)), b(ChannelByte(color.b)), a(ChannelByte(color.a)) {}

// Each channel is the same trapezoid over the six hue sectors, shifted. Hue 1/3 with full
// saturation and value gives sectors 1, 5 and 3, hence (0, 1, 0).
Color Color::FromHsv(float hue, float saturation, float value) {
  auto channel = [&](float shift) {
    float sector = Repeat(shift + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
  float value = std::max({r, g, b});
  float chroma = value - std::min({r, g, b});
  // Greys have no hue, and would divide by zero below.
  if (chroma == 0 || value == 0) return {0, 0, value};
  float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  return {Repeat(sector / 6, 1), chroma / value, value};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // "#f80" becomes "ff8800", and then gets an opaque alpha.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so it must have reached
  // the end.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color32(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

std::string Color::ToHex() const {
  Color32 bytes = *this;
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

bool Approximately(Color a, Color b) {
  Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
