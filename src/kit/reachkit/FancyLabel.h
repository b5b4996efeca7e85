#pragma once

#include "engine/Engine.h"
#include "engine/text/TextLayout.h"

/// Text with markup, for the immediate-mode pass. "#RRGGBBAA" changes the colour and "#!" changes it back. "#n", "#x"
/// and "#i" choose the normal, the bold and the italic font. "##" is a number sign.
namespace Kelo::ReachKit::FancyLabel {

struct Fonts {
  Ref<Font> normal, bold, italic;
};

struct Segment {
  std::string text;
  Ref<Font> font;
  Color color;
};

/// The segments of each line. Bad markup is logged, and ends the text.
List<List<Segment>> Parse(std::string_view text, const Fonts& fonts, Color startColor);

/// Sets the lines at the top of `area`, with `bottomPadding` under each.
void DrawTextWithSize(Rect area, std::string_view text, const Fonts& fonts, int fontSize, TextAlignment alignment,
                      float bottomPadding, Color startColor = Color::Black());

/// -1 when a character is no hexadecimal digit.
int HexStringToInt(std::string_view text);

}  // namespace Kelo::ReachKit::FancyLabel
