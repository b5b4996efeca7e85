/*
 * Turns marked-up text into runs of one font and colour each, and draws them line by line. `Parse`
 * cuts the text at "#" and at line breaks, and lets `TakeMarkup` change the style that the next
 * run starts with. That style carries over a line break. `DrawTextWithSize` measures all runs of a
 * line before it draws the first, since alignment needs the full width.
 */
#include "kit/reachkit/FancyLabel.h"

#include <charconv>

#include "engine/ui/Gui.h"

namespace Kelo::ReachKit::FancyLabel {
namespace {

constexpr size_t kColorDigits = 8;

std::optional<Color> TakeMarkupColor(std::string_view& text) {
  if (text.size() < kColorDigits) {
    Log::Info("Invalid # escape sequence");
    return std::nullopt;
  }
  // The lambda holds its own copy of the view, so the channels can still be read once `text` has
  // moved on. "FF000080" gives 255, 0, 0 and 128.
  const auto channel = [text](size_t index) { return HexStringToInt(text.substr(2 * index, 2)); };
  if (std::min({channel(0), channel(1), channel(2), channel(3)}) < 0) {
    Log::Info("Invalid color sequence");
    return std::nullopt;
  }
  text.remove_prefix(kColorDigits);
  return Color32(channel(0), channel(1), channel(2), channel(3));
}

/// Takes what follows a "#" off the front of `text` and applies it to `next`. False when it is bad.
bool TakeMarkup(std::string_view& text, const Fonts& fonts, Color startColor, Segment& next) {
  switch (text.empty() ? '\0' : text.front()) {
    // `Parse` has cleared the text and appends to it next, so "##5" becomes the single run "#5".
    case '#': next.text = "#"; break;
    case '!': next.color = startColor; break;
    case 'n': next.font = fonts.normal; break;
    case 'x': next.font = fonts.bold; break;
    case 'i': next.font = fonts.italic; break;
    default:
      const std::optional<Color> color = TakeMarkupColor(text);
      next.color = color.value_or(next.color);
      return color.has_value();
  }
  text.remove_prefix(1);
  return true;
}

}  // namespace

List<List<Segment>> Parse(std::string_view text, const Fonts& fonts, Color startColor) {
  List<List<Segment>> lines(1);
  Segment segment{"", fonts.normal, startColor};
  while (true) {
    const size_t end = text.find_first_of("#\n");
    segment.text += text.substr(0, end);
    if (!segment.text.empty()) lines.Last().Add(segment);
    segment.text.clear();
    if (end == text.npos) return lines;

    const bool endsLine = text[end] == '\n';
    text.remove_prefix(end + 1);
    if (endsLine) lines.Add({});
    if (!endsLine && !TakeMarkup(text, fonts, startColor, segment)) return lines;
  }
}

void DrawTextWithSize(Rect area, std::string_view text, const Fonts& fonts, int fontSize, TextAlignment alignment,
                      float bottomPadding, Color startColor) {
  const auto styleOf = [fontSize](const Segment& segment) {
    return TextStyle{
        .Font = segment.font, .Size = static_cast<float>(fontSize), .Ink = segment.color, .RichText = false};
  };
  const auto sizeOf = [&](const Segment& segment) { return TextLayout::Of(segment.text, styleOf(segment)).Size; };
  // The height of a space in the normal font serves for each line, so an empty line takes as much
  // room as a full one.
  const float lineHeight = sizeOf({" ", fonts.normal}).y + std::trunc(bottomPadding);

  Vec2 pen = area.Min();
  for (const List<Segment>& line : Parse(text, fonts, startColor)) {
    float width = 0;
    for (const Segment& segment : line) width += sizeOf(segment).x;
    // In an area 100 wide, a line of 40 starts at 0, 30 or 60 for an alignment value of 0, 1 or 2.
    pen.x = area.x + (area.width - width) * static_cast<int>(alignment) / 2;
    for (const Segment& segment : line) {
      Gui::DrawLabel(pen, segment.text, styleOf(segment));
      pen.x += sizeOf(segment).x;
    }
    pen.y += lineHeight;
  }
}

int HexStringToInt(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The parser stops at the first bad character without an error, so "1g" would pass as 1 if the
  // end were not compared.
  return error == std::errc() && end == text.data() + text.size() ? static_cast<int>(value) : -1;
}

}  // namespace Kelo::ReachKit::FancyLabel
