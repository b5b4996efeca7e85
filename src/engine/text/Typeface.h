#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One font file installed on the system. Lengths are in ems unless they say otherwise, with y upwards.
/// Faces are opened on first use and stay open.
class Typeface {
 public:
  struct ShapedGlyph {
    uint32_t index;
    uint32_t character;  ///< Where in the line its first character is.
    float advance;
    float offsetX, offsetY;
  };

  /// In pixels, with the top row first.
  struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< From the pen to the upper left corner.
    std::vector<uint8_t> coverage;
  };

  /// The installed face that is closest to the request. Throws if the system has no fonts at all.
  static Typeface& Find(const std::string& family, bool bold);

  /// Chinese and Japanese draw the same characters differently: the language decides whose fallback comes first.
  static void SetLanguage(std::string_view language);

  Typeface(const std::string& path, int index, bool bold);
  ~Typeface();

  float Ascent() const;
  float LineHeight() const;

  bool Has(char32_t character) const;
  float Advance(char32_t character) const;

  /// This face if it has the character, or else another that does. Null if none does.
  Typeface* FaceFor(char32_t character);

  /// The glyphs of `length` characters of `line`, from left to right. The rest of the line gives them context.
  std::vector<ShapedGlyph> Shape(std::u32string_view line, size_t start, size_t length, bool rightToLeft) const;

  Bitmap Rasterize(uint32_t glyph, int pixelsPerEm) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  bool bold_;
};

}  // namespace engine
