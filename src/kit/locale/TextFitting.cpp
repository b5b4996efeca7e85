#include "kit/locale/TextFitting.h"

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace Kelo::Locale::TextFitting {
namespace {

constexpr int kMaxFittingTries = 20;

int LineCountOf(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')) + 1; }

/// Takes the characters in reading order, and gives the lines in reading order. A line ends at the last break that
/// the language's rules allow within the width, between phrases where the language has them, so that no word is cut
/// and no line starts with a full stop; a word too long for a line of its own is cut where it overflows. The blanks
/// at the end of a line are dropped, and so is a character that is too wide for a line of its own.
List<std::u32string> BreakInReadingOrder(const std::u32string& text, const Font& font, float scale, float maxWidth) {
  const std::vector<Unicode::LineBreak> breaks = Unicode::LineBreaks(text, Unicode::Language());
  const auto widthOf = [&](size_t from, size_t to) {
    float width = 0;
    for (size_t i = from; i < to; ++i) width += scale * font.Advance(text[i]).value_or(0);
    return width;
  };
  List<std::u32string> lines;
  size_t start = 0, preferred = 0, allowed = 0;
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > start && breaks[i] == Unicode::LineBreak::Preferred) preferred = i;
    if (i > start && breaks[i] != Unicode::LineBreak::Never) allowed = i;
    const std::optional<float> advance = font.Advance(text[i]);
    if (!advance) continue;
    width += scale * *advance;
    if (width <= maxWidth || text[i] == U' ') continue;

    const size_t end = preferred > start ? preferred : allowed > start ? allowed : i;
    size_t last = end;
    while (last > start && text[last - 1] == U' ') --last;
    lines.Add(text.substr(start, last - start));
    start = end == start ? end + 1 : end;
    preferred = allowed = start;
    width = widthOf(start, i + 1);
  }
  lines.Add(text.substr(std::min(start, text.size())));
  return lines;
}

std::string LineBrokenParagraphWithFontSizeAndWidth(std::string_view paragraph, const Font& font, float fontSize,
                                                    float width, bool rtl) {
  std::u32string characters = Unicode::Decode(paragraph);
  if (rtl) std::ranges::reverse(characters);
  std::string broken;
  for (std::u32string& line : BreakInReadingOrder(characters, font, fontSize / font.Size, width)) {
    if (rtl) std::ranges::reverse(line);
    broken += Unicode::Encode(line) + '\n';
  }
  broken.pop_back();
  return broken;
}

}  // namespace

Vec2 CalculateTextDimensions(std::string_view text, const Font& font, float fontSize) {
  if (text.empty()) return {};
  float widest = 0, width = 0;
  for (char32_t character : Unicode::Decode(text)) {
    width = character == U'\n' ? 0 : width + font.Advance(character).value_or(0);
    widest = std::max(widest, width);
  }
  const int lines = LineCountOf(text) - text.ends_with('\n');
  return Vec2(widest, font.LineHeight() * lines) * (fontSize / font.Size);
}

float HeightOfTextWithFontSize(std::string_view text, const Font& font, float fontSize) {
  return std::ceil(fontSize * font.LineHeight() / font.Size) * LineCountOf(text) + 1;
}

std::string LineBrokenTextWithFontSizeAndWidth(std::string_view text, const Font& font, float fontSize, float width,
                                               bool rtl) {
  const size_t end = text.find('\n');
  const std::string first = LineBrokenParagraphWithFontSizeAndWidth(text.substr(0, end), font, fontSize, width, rtl);
  if (end == text.npos) return first;
  return first + '\n' + LineBrokenTextWithFontSizeAndWidth(text.substr(end + 1), font, fontSize, width, rtl);
}

FittedText LineBrokenTextConstrainedToAutoresizedRect(std::string_view text, const Font& font, Vec2 rect, Vec2i limits,
                                                      bool rtl) {
  const auto brokenAt = [&](int size) {
    return FittedText{LineBrokenTextWithFontSizeAndWidth(text, font, size, rect.x, rtl), size};
  };
  int lower = limits.x;
  int upper = std::min(FloorToInt(rect.y / (font.LineHeight() * LineCountOf(text)) * font.Size), limits.y);
  if (lower > upper) return brokenAt(lower);

  int candidate = Clamp(font.Size, lower, upper);
  for (int tries = 0; tries < kMaxFittingTries; ++tries) {
    const FittedText fitted = brokenAt(candidate);
    const float height = HeightOfTextWithFontSize(fitted.text, font, candidate);
    if (candidate != lower && height > rect.y) {
      upper = candidate;
      if (candidate - lower == 1) return brokenAt(lower);
      candidate = lower + (candidate - lower) / 2;
    } else if (candidate != upper && height < rect.y) {
      lower = candidate;
      candidate += std::max(1, (upper - candidate) / 2);
    } else {
      return fitted;
    }
  }
  Log::Warning("Too many iterations to find font size");
  return brokenAt(lower);
}

}  // namespace Kelo::Locale::TextFitting
