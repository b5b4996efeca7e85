/*
 * Turns a string into positioned glyphs. `TextLayout::Of` decodes it, splits it at line feeds into
 * paragraphs with a colour for each character, and hands these in order to a `Typesetter`. For
 * each paragraph that finds the direction of the characters, measures them if lines wrap, picks
 * the line ends and adds the glyphs line by line, downwards from 0. `Finish` comes last, as only
 * then are the full width and height known by which lines are aligned and moved above the origin.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

DESCRIBE_ENUM(engine::Anchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight);
DESCRIBE_ENUM(engine::TextAlignment, Left, Center, Right);
DESCRIBE_ENUM(engine::FontStyle, Normal, Bold, Italic, BoldAndItalic);

namespace engine {
namespace {

/// Text between line feeds, with its tags taken out.
struct Paragraph {
  std::u32string characters;
  std::vector<Color32> inks;
};

/// Characters of one face that run one way.
struct TextRun {
  size_t start, length;
  Typeface* face;
  FriBidiLevel level;  ///< Odd from right to left.
};

/// Takes a colour tag off the front of `text` and obeys it, if there is one.
bool TakeColorTag(std::u32string_view& text, std::vector<Color>& inks) {
  constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
  // The first ink is the style's own and is never popped, so a closing tag without an opening one
  // stays in the text as it is.
  if (text.starts_with(kClose) && inks.size() > 1) {
    inks.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const size_t end = text.find(U'>');
  if (end == text.npos) return false;
  std::optional<Color> ink = Color::FromHex(Unicode::Encode(text.substr(kOpen.size(), end - kOpen.size())));
  if (!ink) return false;
  // Fades with the whole text: a tag's alpha of 0.5 in a style of alpha 0.5 gives 0.25. Nested
  // tags multiply by the style's alpha too, not by that of the tag around them.
  ink->a *= inks.front().a;
  inks.push_back(*ink);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Paragraph> SplitIntoParagraphs(std::u32string_view text, const TextStyle& style) {
  // There is at least one paragraph, and a line feed at the end adds an empty one, so "a\n" takes
  // two lines.
  std::vector<Paragraph> paragraphs(1);
  // Kept across line feeds, so a colour lasts until its closing tag, even some lines further down.
  std::vector<Color> inks = {style.Ink};
  while (!text.empty()) {
    if (style.RichText && TakeColorTag(text, inks)) continue;
    if (text.front() == U'\n') {
      paragraphs.emplace_back();
    } else if (text.front() >= U' ' || text.front() == U'\t') {
      paragraphs.back().characters += text.front();
      paragraphs.back().inks.push_back(inks.back());
    }
    text.remove_prefix(1);
  }
  return paragraphs;
}

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view text) {
  std::vector<FriBidiLevel> levels(text.size());
  // Text that is in visual order already keeps level 0 throughout, or it would be turned round a
  // second time.
  if (text.empty() || Unicode::IsInVisualOrder(text)) return levels;
  const std::vector<FriBidiChar> characters(text.begin(), text.end());
  // Neutral, so that the first strongly directed character decides the direction of the paragraph.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(characters.data(), text.size(), &direction, nullptr, nullptr, nullptr, levels.data())) {
    // On failure the text is simply set from left to right.
    std::ranges::fill(levels, 0);
  }
  return levels;
}

/// From the highest level down, each stretch of runs at that level or above is turned round.
void PutInVisualOrder(std::vector<TextRun>& runs) {
  if (runs.empty()) return;
  // With runs A, B, C at levels 1, 2, 2, level 2 gives A, C, B and level 1 then B, C, A: the two
  // inner runs keep their own order and stand left of A.
  for (int level = std::ranges::max(runs, {}, &TextRun::level).level; level > 0; --level) {
    const auto turns = [level](const TextRun& run) { return run.level >= level; };
    for (auto first = runs.begin(); (first = std::find_if(first, runs.end(), turns)) != runs.end();) {
      const auto last = std::find_if_not(first, runs.end(), turns);
      std::reverse(first, last);
      first = last;
    }
  }
}

/// Spaces at the end of a line hang past its edge, unseen.
bool IsSpace(char32_t character) { return character == U' ' || character == U'\t' || character == 0x3000; }

/// Sets paragraphs in lines, downwards from the origin.
class Typesetter {
 public:
  // Keeps a reference to the style, which must outlive the typesetter.
  explicit Typesetter(const TextStyle& style)
      : style_(style),
        face_(Font::OrDefault(style.Font)
                  .Face(style.Style == FontStyle::Bold || style.Style == FontStyle::BoldAndItalic)) {}

  void Add(const Paragraph& paragraph) {
    const std::u32string& text = paragraph.characters;
    const std::vector<FriBidiLevel> levels = EmbeddingLevels(text);
    std::vector<float> advances(text.size());
    if (style_.WrapWidth < kInfinity) {
      // Advances are summed by character, in ems, because one character may yield several glyphs.
      Shape(text, levels, 0, text.size(),
            [&](const Typeface&, auto& glyph) { advances[glyph.character] += glyph.advance; });
    }

    // What has been put in visual order is read, and so broken, from its end.
    const bool fromEnd = Unicode::IsInVisualOrder(text);
    const std::u32string reading = fromEnd ? std::u32string(text.rbegin(), text.rend()) : text;
    if (fromEnd) std::ranges::reverse(advances);
    const std::vector<Unicode::LineBreak> breaks =
        style_.WrapWidth < kInfinity ? Unicode::LineBreaks(reading, Unicode::Language()) : decltype(breaks)();
    size_t start = 0;
    // Runs at least once, so that an empty paragraph still takes up a line.
    do {
      const size_t end = LineEnd(reading, advances, breaks, start);
      size_t shown = end;
      while (end < text.size() && shown > start && IsSpace(reading[shown - 1])) --shown;
      // Positions in `reading` are turned back into positions in `text`: of 10 characters read
      // from the end, 0 to 4 are 6 to 10. Spaces were trimmed only where the line was wrapped; the
      // last line of a paragraph keeps them in its width.
      AddLine(paragraph, levels, fromEnd ? text.size() - shown : start, fromEnd ? text.size() - start : shown);
      lines_.back().startsRight = fromEnd || (!levels.empty() && levels.front() % 2 == 1);
      start = end;
    } while (start < text.size());
  }

  TextLayout Finish() {
    layout_.LineCount = lines_.size();
    // Line spacing counts only between lines, so a single line has the plain line height.
    layout_.Size.y = style_.Size * face_.LineHeight() + (lines_.size() - 1) * LineStep();
    layout_.EmSize = style_.Size;
    layout_.Slanted = style_.Style == FontStyle::Italic || style_.Style == FontStyle::BoldAndItalic;
    size_t glyph = 0;
    for (const Line& line : lines_) {
      // Left alignment means the side where reading starts, so lines that start at the right go
      // there.
      const bool mirrored = line.startsRight && style_.Alignment == TextAlignment::Left;
      const TextAlignment alignment = mirrored ? TextAlignment::Right : style_.Alignment;
      const float indent = (layout_.Size.x - line.width) * static_cast<int>(alignment) / 2;
      for (; glyph < line.glyphsEnd; ++glyph) layout_.Glyphs[glyph].Pen += Vec2(indent, layout_.Size.y);
    }
    // The layout is moved out, so the typesetter is done after this.
    return std::move(layout_);
  }

 private:
  struct Line {
    size_t glyphsEnd;
    float width;
    bool startsRight = false;
  };

  float LineStep() const { return style_.Size * face_.LineHeight() * style_.LineSpacing; }

  /// Visits the glyphs of the characters from `start` to `end`, from left to right.
  void Shape(const std::u32string& text, const std::vector<FriBidiLevel>& levels, size_t start, size_t end,
             auto visit) {
    std::vector<TextRun> runs;
    for (size_t i = start; i < end; ++i) {
      Typeface* face = face_.FaceFor(text[i]);
      // A character that no face has goes to the main face, so that it still belongs to a run.
      if (!face) face = &face_;
      if (runs.empty() || runs.back().face != face || runs.back().level != levels[i]) {
        runs.push_back({i, 0, face, levels[i]});
      }
      ++runs.back().length;
    }
    PutInVisualOrder(runs);
    for (const TextRun& run : runs) {
      for (Typeface::ShapedGlyph glyph : run.face->Shape(text, run.start, run.length, run.level % 2 == 1)) {
        // A tab is as wide as `TabSize` spaces of the main face, whichever face its run uses, and
        // has no fixed stops.
        if (text[glyph.character] == U'\t') glyph.advance = face_.Advance(U' ') * style_.TabSize;
        visit(*run.face, glyph);
      }
    }
  }

  /// Where the line from `start` ends: at the last break that keeps it within the width, a preferred one if any.
  size_t LineEnd(const std::u32string& text, const std::vector<float>& advances,
                 const std::vector<Unicode::LineBreak>& breaks, size_t start) const {
    if (style_.WrapWidth == kInfinity) return text.size();
    size_t preferred = start, allowed = start;
    float width = 0;
    // Starts one past `start`, so a line holds at least one character even if that alone is too
    // wide, and `Add` always moves on.
    for (size_t i = start + 1; i < text.size(); ++i) {
      if (breaks[i] == Unicode::LineBreak::Preferred) preferred = i;
      if (breaks[i] != Unicode::LineBreak::Never) allowed = i;
      width += advances[i - 1] * style_.Size;
      // Spaces may overrun the width. With characters 4 wide and a width of 10, "ab cd" passes the
      // space at 12, finds the break before "c", overruns at 16 and ends the line there. Without
      // any break, the line is cut before the character that overran.
      if (width + advances[i] * style_.Size > style_.WrapWidth && !IsSpace(text[i])) {
        return preferred > start ? preferred : allowed > start ? allowed : i;
      }
    }
    return text.size();
  }

  void AddLine(const Paragraph& paragraph, const std::vector<FriBidiLevel>& levels, size_t start, size_t end) {
    // The baseline of this line, counted from the top of the text at 0; `lines_` holds just the
    // lines above it.
    Vec2 pen(0, -style_.Size * face_.Ascent() - lines_.size() * LineStep());
    Shape(paragraph.characters, levels, start, end, [&](const Typeface& face, const Typeface::ShapedGlyph& glyph) {
      // Spaces and tabs move the pen but leave no glyph.
      if (paragraph.characters[glyph.character] > U' ') {
        const Vec2 offset = Vec2(glyph.offsetX, glyph.offsetY) * style_.Size;
        layout_.Glyphs.push_back({&face, glyph.index, pen + offset, paragraph.inks[glyph.character]});
      }
      pen.x += glyph.advance * style_.Size;
    });
    // The end index tells `Finish` which glyphs belong to this line.
    lines_.push_back({layout_.Glyphs.size(), pen.x});
    layout_.Size.x = std::max(layout_.Size.x, pen.x);
  }

  const TextStyle& style_;
  Typeface& face_;
  TextLayout layout_;
  std::vector<Line> lines_;
};

}  // namespace

Vec2 AnchorPoint(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  if (index < 0 || index > static_cast<int>(Anchor::LowerRight)) return Vec2(0.5f);
  // The anchors are numbered row by row from the top, and the integer division gives the row:
  // `MiddleRight` is 5, so x is 2 * 0.5 = 1 and y is 1 - 1 * 0.5 = 0.5.
  return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
  // An empty text has no lines and no size, unlike an empty paragraph within a text.
  if (text.empty()) return {};
  Typesetter typesetter(style);
  for (const Paragraph& paragraph : SplitIntoParagraphs(Unicode::Decode(text), style)) typesetter.Add(paragraph);
  return typesetter.Finish();
}

int TextLayout::BestFitSize(std::string_view text, TextStyle style, Vec2 box, int min, int max) {
  while (min < max) {
    // Rounds towards `max`, its first argument. From 10 and 11 it gives 11; with 10, a text that
    // fits would leave `min` where it was and the loop would never end. The search takes it that a
    // text too big at one size is too big at all larger ones.
    const int middle = std::midpoint(max, min);
    style.Size = middle;
    const Vec2 size = Of(text, style).Size;
    if (size.x <= box.x && size.y <= box.y) {
      min = middle;
    } else {
      max = middle - 1;
    }
  }
  return min;
}

}  // namespace engine
