#pragma once

#include "engine/scene/Assets.h"

namespace engine {

class Typeface;

/// An installed font family. Characters that it lacks are taken from others. In content: `{Bold: false}`.
class Font : public Asset {
 public:
  std::string Family = "Quicksand";
  bool Bold = true;
  int Size = 32;  ///< Its own size, at which the metrics below are given.

  /// What texts use when they name no font.
  static Ref<Font> Default();
  static const Font& OrDefault(Ref<Font> font);

  float LineHeight() const;
  /// None for a character that has no glyph, such as a line feed.
  std::optional<float> Advance(char32_t character) const;

  Typeface& Face(bool emboldened = false) const;
};

}  // namespace engine
