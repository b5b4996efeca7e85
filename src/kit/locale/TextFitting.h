#pragma once

#include "engine/Engine.h"

namespace engine {
class Font;
}

/// Measures texts and breaks them into lines, by their characters' advances. A right-to-left text is in visual order,
/// so its first line is taken from its end.
namespace Kelo::Locale::TextFitting {

struct FittedText {
  std::string text;
  int fontSize;
};

Vec2 CalculateTextDimensions(std::string_view text, const Font& font, float fontSize);
float HeightOfTextWithFontSize(std::string_view text, const Font& font, float fontSize);

std::string LineBrokenTextWithFontSizeAndWidth(std::string_view text, const Font& font, float fontSize, float width,
                                               bool rtl);
/// Breaks the text at the largest size within `limits` (min, max) that fits `rect` (width, height).
FittedText LineBrokenTextConstrainedToAutoresizedRect(std::string_view text, const Font& font, Vec2 rect, Vec2i limits,
                                                      bool rtl);

}  // namespace Kelo::Locale::TextFitting
