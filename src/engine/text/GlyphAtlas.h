#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

class Mesh;
class Texture;

/// The one texture that holds every glyph drawn so far, at the sizes at which they were needed.
namespace GlyphAtlas {

Ref<Texture> Picture();

/// Goes up when the texture was full and has been wiped. Meshes made before then must be made again.
int Generation();

/// The size at which to draw glyphs that will be this many pixels high: one of a few, and seldom smaller.
int RasterSize(float pixelsPerEm);

/// Fills the mesh with a rectangle for each glyph, with the text's lower left corner at `corner`.
void BuildMesh(const TextLayout& layout, Vec2 corner, int rasterSize, Mesh& mesh);

}  // namespace GlyphAtlas
}  // namespace engine
