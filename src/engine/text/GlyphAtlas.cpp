/*
 * Draws glyphs into one shared texture on demand and builds meshes that show them. `BuildMesh`
 * asks `FindGlyph` for each glyph; one that is not in the map is rasterized, given a place by
 * `MakeRoom` and copied into the texture. When no place is left, everything is wiped and the
 * generation goes up, since texture coordinates taken before no longer hold. All of it shares
 * `shelves` without a lock.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine::GlyphAtlas {
namespace {

constexpr int kAtlasSide = 1024;
constexpr int kGlyphMargin = 1;  ///< Clear pixels round a glyph, so that filtering takes nothing from its neighbours.
constexpr Color32 kNoInk(255, 255, 255, 0);
constexpr float kItalicSlant = 0.2f;

struct PackedGlyph {
  Rect box;  ///< Pixels from the pen.
  Rect uv;
};

/// Glyphs stand side by side on shelves, each as high as its tallest.
struct Shelves {
  Ref<Texture> picture;
  std::map<std::tuple<const Typeface*, uint32_t, int>, PackedGlyph> glyphs;
  Vec2i cursor;
  int shelfHeight = 0;
  int generation = 0;
} shelves;

void WipeShelves() {
  // The members not named here, which are the map, the cursor and the shelf height, start afresh.
  // The texture object itself is kept.
  shelves = {.picture = Picture(), .generation = shelves.generation + 1};
  shelves.picture->Resize(kAtlasSide, kAtlasSide, kNoInk);
}

Vec2i MakeRoom(Vec2i size) {
  // A glyph that would cross the right edge opens a new shelf above this one: from x = 1000, a
  // width of 30 would end at 1030, past 1024.
  if (shelves.cursor.x + size.x > kAtlasSide)
    shelves.cursor = {0, shelves.cursor.y + std::exchange(shelves.shelfHeight, 0)};
  if (shelves.cursor.y + size.y > kAtlasSide) WipeShelves();
  const Vec2i corner = shelves.cursor;
  shelves.cursor.x += size.x;
  shelves.shelfHeight = std::max(shelves.shelfHeight, size.y);
  return corner;
}

PackedGlyph PackGlyph(const Typeface::Bitmap& bitmap) {
  // Blank glyphs and those over 512 pixels get an empty box, which shows nothing. The limit also
  // makes sure that a glyph with its margins fits a wiped atlas.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kAtlasSide / 2) return {};
  std::vector<Color32> pixels;
  // Bitmap rows run from the top down, those of the texture from the bottom up.
  for (int row = bitmap.height - 1; row >= 0; --row) {
    for (int x = 0; x < bitmap.width; ++x) pixels.emplace_back(255, 255, 255, bitmap.coverage[row * bitmap.width + x]);
  }
  const Vec2i size = Vec2i(bitmap.width, bitmap.height) + 2 * kGlyphMargin;
  const Vec2i corner = MakeRoom(size);
  Picture()->SetRegion(corner.x + kGlyphMargin, corner.y + kGlyphMargin, bitmap.width, bitmap.height, pixels);

  // The box takes in the margin as the texture coordinates do, so the two keep matching pixel for
  // pixel.
  const Vec2 lowerLeft(bitmap.left - kGlyphMargin, bitmap.top - bitmap.height - kGlyphMargin);
  return {Rect::FromMinMax(lowerLeft, lowerLeft + Vec2(size)),
          Rect::FromMinMax(Vec2(corner) / float{kAtlasSide}, Vec2(corner + size) / float{kAtlasSide})};
}

PackedGlyph FindGlyph(const TextLayout::Glyph& glyph, int rasterSize) {
  const std::tuple key(glyph.Face, glyph.Index, rasterSize);
  if (const auto found = shelves.glyphs.find(key); found != shelves.glyphs.end()) return found->second;
  const PackedGlyph packed = PackGlyph(glyph.Face->Rasterize(glyph.Index, rasterSize));
  // Packing may have wiped the map, so the entry is made only afterwards. Empty glyphs are
  // remembered too.
  return shelves.glyphs[key] = packed;
}

}  // namespace

Ref<Texture> Picture() {
  if (!shelves.picture) shelves.picture = Assets::Create<Texture>(kAtlasSide, kAtlasSide, kNoInk);
  return shelves.picture;
}

int Generation() { return shelves.generation; }

int RasterSize(float pixelsPerEm) {
  constexpr int kSizes[] = {12, 16, 20, 26, 32, 42, 56, 72, 96};
  // The first size that is not below the wanted one: 27 gives 32, and anything above 96 gives 96.
  const int* size = std::ranges::lower_bound(kSizes, pixelsPerEm);
  return size == std::end(kSizes) ? size[-1] : *size;
}

void BuildMesh(const TextLayout& layout, Vec2 corner, int rasterSize, Mesh& mesh) {
  // If the atlas fills up, let that happen before any texture coordinate is taken.
  for (const TextLayout::Glyph& glyph : layout.Glyphs) FindGlyph(glyph, rasterSize);

  List<Vec3> vertices;
  List<Vec2> uvs;
  List<Color32> colors;
  List<int> triangles;
  // Units per atlas pixel: an em of 3.2 units rasterized at 32 gives 0.1.
  const float scale = layout.EmSize / rasterSize;
  for (const TextLayout::Glyph& glyph : layout.Glyphs) {
    const PackedGlyph packed = FindGlyph(glyph, rasterSize);
    for (int index : {0, 1, 2, 2, 3, 0}) triangles.Add(vertices.Count() + index);
    for (Vec2 fraction : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      Vec2 offset = (packed.box.Min() + fraction * packed.box.Size()) * scale;
      // Leans about the baseline: a point 10 units above it moves 2 to the right, one below it
      // moves left.
      if (layout.Slanted) offset.x += offset.y * kItalicSlant;
      vertices.Add(WithZ(corner + glyph.Pen + offset));
      uvs.Add(packed.uv.Min() + fraction * packed.uv.Size());
      colors.Add(glyph.Ink);
    }
  }
  mesh.SetVertices(std::move(vertices));
  mesh.SetUvs(std::move(uvs));
  mesh.SetColors(std::move(colors));
  mesh.SetTriangles(std::move(triangles));
}

}  // namespace engine::GlyphAtlas
