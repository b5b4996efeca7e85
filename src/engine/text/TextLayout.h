#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class Font;
class Typeface;

/// One of nine points of a rectangle.
enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// From (0, 0) at the lower left to (1, 1). A value that is no anchor gives the centre.
Vec2 AnchorPoint(Anchor anchor);

enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
  Ref<engine::Font> Font;  ///< The default one when empty.
  float Size = 32;         ///< The height of an em, in the units of the layout.
  FontStyle Style = FontStyle::Normal;
  Color Ink = Color::Black();
  TextAlignment Alignment = TextAlignment::Left;
  float LineSpacing = 1;
  float TabSize = 4;            ///< Spaces.
  bool RichText = true;         ///< Obeys <color=#rrggbb>...</color>.
  float WrapWidth = kInfinity;  ///< Longer lines break where the language allows.

  bool operator==(const TextStyle&) const = default;
};

/// A text, shaped and set in lines, with its lower left corner at the origin. Right-to-left words are put in order,
/// unless their line has been through `Unicode::ToVisualOrder`.
struct TextLayout {
  struct Glyph {
    const Typeface* Face;
    uint32_t Index;
    Vec2 Pen;  ///< On the baseline.
    Color32 Ink;
  };

  static TextLayout Of(std::string_view text, const TextStyle& style);
  /// The largest whole size from `min` to `max` at which the text fits the box, or else `min`.
  static int BestFitSize(std::string_view text, TextStyle style, Vec2 box, int min, int max);

  std::vector<Glyph> Glyphs;
  Vec2 Size;
  int LineCount = 0;
  float EmSize = 0;
  bool Slanted = false;
};

}  // namespace engine
