/*
 * Scales the per-em metrics of a typeface to the font's size, and finds that typeface by family
 * and weight.
 */
#include "engine/text/Font.h"

#include "engine/text/Typeface.h"

DESCRIBE(engine::Font, engine::Asset, Family, Bold, Size);

namespace engine {

Ref<Font> Font::Default() {
  static const Ref<Font> font = Assets::Create<Font>();
  return font;
}

const Font& Font::OrDefault(Ref<Font> font) { return font ? *font : *Default(); }

float Font::LineHeight() const { return Face().LineHeight() * Size; }

std::optional<float> Font::Advance(char32_t character) const {
  const Typeface* face = Face().FaceFor(character);
  if (!face) return std::nullopt;
  return face->Advance(character) * Size;
}

// Emboldening only adds weight: a font that is bold already stays so either way.
Typeface& Font::Face(bool emboldened) const { return Typeface::Find(Family, Bold || emboldened); }

}  // namespace engine
