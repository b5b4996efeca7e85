/*
 * Turns requests for a family and weight, or for one character, into opened font files, and
 * measures, shapes and draws their glyphs. Fontconfig picks the file, FreeType draws it and gives
 * the line metrics, and HarfBuzz maps characters to glyphs and shapes them. Both number the glyphs
 * of a file alike, so an index from `Shape` can go straight to `Rasterize`. One catalogue, made on
 * first use, owns the faces that the lookups return and remembers the answers.
 */
#include "engine/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

template <auto Release>
struct ReleasedWith {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using FontHandle = std::unique_ptr<T, ReleasedWith<Release>>;

/// The faces opened so far, and the answers that the system's font catalogue has given.
class FontCatalogue {
 public:
  static FontCatalogue& Instance() {
    static FontCatalogue catalogue;
    return catalogue;
  }

  FT_Library Rasterizer() {
    if (FT_Library library = nullptr; !rasterizer_ && FT_Init_FreeType(&library) == 0) rasterizer_.reset(library);
    return rasterizer_.get();
  }

  Typeface* Named(const std::string& family, bool bold) {
    // The entry goes in as null before the search, so a search that finds nothing is remembered
    // too and is not repeated.
    const auto [entry, isNew] = named_.try_emplace({family, bold});
    if (isNew) entry->second = Match({family.c_str(), "Noto Sans"}, bold, std::nullopt);
    return entry->second;
  }

  Typeface* Fallback(char32_t character, bool bold) {
    std::vector<Typeface*>& faces = fallbacks_[bold];
    for (Typeface* face : faces) {
      if (face->Has(character)) return face;
    }
    if (undrawable_.contains(character)) return nullptr;
    Typeface* face =
        Match({"Comfortaa", "Noto Sans", "Noto Sans Arabic UI", "Noto Sans Arabic", hanFamily_}, bold, character);
    // Fontconfig answers with the nearest font even when it lacks the character, so the face
    // itself is asked before it joins the list.
    if (face && face->Has(character)) return faces.emplace_back(face);
    undrawable_.insert(character);
    return nullptr;
  }

  void SetLanguage(std::string_view language) {
    hanFamily_ = language.starts_with("ja") ? "Noto Sans CJK JP" : "Noto Sans CJK SC";
    // The lists hold only pointers: the faces stay open in `open_`. A Han face kept from the
    // previous language would go on answering before the new family is tried.
    for (auto& faces : fallbacks_) faces.clear();
  }

 private:
  Typeface* Match(std::initializer_list<const char*> families, bool bold, std::optional<char32_t> character) {
    if (!config_) config_.reset(FcInitLoadConfigAndFonts());
    const FontHandle<FcPattern, FcPatternDestroy> request(FcPatternCreate());
    for (const char* family : families) {
      FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(request.get(), FC_OUTLINE, FcTrue);
    if (character) {
      const FontHandle<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
      FcCharSetAddChar(wanted.get(), *character);
      FcPatternAddCharSet(request.get(), FC_CHARSET, wanted.get());
    }
    FcDefaultSubstitute(request.get());

    FcResult result;
    const FontHandle<FcPattern, FcPatternDestroy> match(FcFontMatch(config_.get(), request.get(), &result));
    FcChar8* path = nullptr;
    // `path` points into `match`, which lives until `Open` has copied it into a string.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return Open(reinterpret_cast<const char*>(path), index, bold);
  }

  Typeface* Open(const std::string& path, int index, bool bold) {
    // The key leaves out the weight, so a file that answers for both is opened once. If the
    // constructor throws, the entry stays null and the next call tries again.
    std::unique_ptr<Typeface>& face = open_[{path, index}];
    if (!face) face = std::make_unique<Typeface>(path, index, bold);
    return face.get();
  }

  FontHandle<FcConfig, FcConfigDestroy> config_;
  // Must stay above `open_`: members are destroyed from the last to the first, and the faces have
  // to be closed before the library that they belong to.
  FontHandle<FT_LibraryRec_, FT_Done_FreeType> rasterizer_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> open_;
  std::map<std::pair<std::string, bool>, Typeface*> named_;
  std::vector<Typeface*> fallbacks_[2];  ///< Regular, then bold.
  std::set<char32_t> undrawable_;
  const char* hanFamily_ = "Noto Sans CJK SC";
};

}  // namespace

struct Typeface::Handles {
  FontHandle<FT_FaceRec_, FT_Done_Face> outlines;
  FontHandle<hb_font_t, hb_font_destroy> shaper;
  // One over the font's units per em: at 1000 units, an advance of 600 becomes 0.6 em.
  float emsPerUnit;
};

Typeface& Typeface::Find(const std::string& family, bool bold) {
  Typeface* face = FontCatalogue::Instance().Named(family, bold);
  if (!face)
    throw std::runtime_error("No font is installed: install fonts-quicksand, fonts-comfortaa and fonts-noto-core");
  return *face;
}

void Typeface::SetLanguage(std::string_view language) { FontCatalogue::Instance().SetLanguage(language); }

Typeface::Typeface(const std::string& path, int index, bool bold) : handles_(std::make_unique<Handles>()), bold_(bold) {
  FT_Face outlines = nullptr;
  if (FT_New_Face(FontCatalogue::Instance().Rasterizer(), path.c_str(), index, &outlines) != 0) {
    throw std::runtime_error("Could not open the font " + path);
  }
  handles_->outlines.reset(outlines);

  const FontHandle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  // FreeType takes the named instance of a variable font from the upper 16 bits of the index.
  // HarfBuzz gets only the number of the face in the file: 0x20001 becomes 1.
  const FontHandle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), index & 0xFFFF));
  // The font keeps its own references to the face and the file, so both local handles can let go
  // here.
  handles_->shaper.reset(hb_font_create(face.get()));
  handles_->emsPerUnit = 1.0f / hb_face_get_upem(face.get());
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const { return handles_->outlines->ascender * handles_->emsPerUnit; }

float Typeface::LineHeight() const { return handles_->outlines->height * handles_->emsPerUnit; }

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph;
  return hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
}

float Typeface::Advance(char32_t character) const {
  // Stays 0 for a character that the font lacks, so the missing glyph is measured instead.
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
  return hb_font_get_glyph_h_advance(handles_->shaper.get(), glyph) * handles_->emsPerUnit;
}

Typeface* Typeface::FaceFor(char32_t character) {
  if (character < U' ') return nullptr;
  return Has(character) ? this : FontCatalogue::Instance().Fallback(character, bold_);
}

std::vector<Typeface::ShapedGlyph> Typeface::Shape(std::u32string_view line, size_t start, size_t length,
                                                   bool rightToLeft) const {
  const FontHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // HarfBuzz gets the whole line, so that letters at the ends of the range join with their
  // neighbours outside it. The clusters then count from the start of the line, not of the range.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(line.data()), line.size(), start, length);
  // Set before the guess below, which fills in only what is still unset: here the script and the
  // language.
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // Arabic that runs from left to right is already joined and ordered, and must not be turned round again.
  if (!rightToLeft && hb_buffer_get_script(buffer.get()) == HB_SCRIPT_ARABIC) {
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_COMMON);
  }
  hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float scale = handles_->emsPerUnit;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * scale, places[i].x_offset * scale,
                      places[i].y_offset * scale});
  }
  return glyphs;
}

Typeface::Bitmap Typeface::Rasterize(uint32_t glyph, int pixelsPerEm) const {
  const FT_Face face = handles_->outlines.get();
  // The size is a state of the face, so it is set before each load. A width of 0 means the same as
  // the height.
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_Bitmap& drawn = face->glyph->bitmap;
  Bitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows), face->glyph->bitmap_left,
                face->glyph->bitmap_top};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows may be padded, so each is found through `pitch` and only `width` bytes of it are kept.
    // The copy is needed because the next load overwrites the face's glyph slot.
    const uint8_t* pixels = drawn.buffer + row * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + drawn.width);
  }
  return bitmap;
}

}  // namespace engine
