/*
 * Shows a text as a mesh of glyph rectangles and remakes only what has changed. `Layout` sets the
 * text again when its content or style differs from the last time, and then drops the mesh key.
 * `Draw` therefore calls it first, and rebuilds the mesh when the key is gone or no longer
 * matches.
 */
#include "engine/text/TextRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

DESCRIBE(engine::TextRenderer, engine::Renderer, Text, Font, FontSize, CharacterSize, Style, Ink, Anchor, Alignment,
         LineSpacing, TabSize, RichText);

namespace engine {

Bounds TextRenderer::LocalBounds() const {
  return Bounds::FromMinMax(WithZ(Corner()), WithZ(Corner() + Layout().Size));
}

void TextRenderer::Draw(DrawList& list) {
  const TextLayout& layout = Layout();
  if (layout.Glyphs.empty()) return;

  const Camera& camera = *Camera::Current();
  // Screen pixels per local unit: 1080 pixels over a half height of 5, at a scale of 0.5, give 54.
  const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.HalfHeight) * std::abs(node()->WorldScale().y);
  int rasterSize = GlyphAtlas::RasterSize(layout.EmSize * pixelsPerUnit);
  // A text that pulses keeps the sharper glyphs.
  if (meshKey_ && meshKey_->rasterSize < 2 * rasterSize) rasterSize = std::max(rasterSize, meshKey_->rasterSize);

  if (meshKey_ != MeshKey{Corner(), rasterSize, GlyphAtlas::Generation()}) {
    if (!mesh_) mesh_ = Own(Assets::Create<Mesh>());
    GlyphAtlas::BuildMesh(layout, Corner(), rasterSize, *mesh_);
    // The generation is read again, as building the mesh may itself have wiped the atlas.
    meshKey_ = {Corner(), rasterSize, GlyphAtlas::Generation()};
  }
  PropertyBlock glyphs;
  glyphs.SetTexture(kMainTexture, GlyphAtlas::Picture());
  list.Add(mesh_, 0, SharedMaterial(), node()->LocalToWorld(), std::move(glyphs));
}

Ref<Material> TextRenderer::DefaultMaterial() const { return Material::Default(Shader::kTransparent); }

const TextLayout& TextRenderer::Layout() const {
  // A default font of size 32 with a `CharacterSize` of 1 gives an em of 3.2 units.
  const float size = CharacterSize * (FontSize > 0 ? FontSize : Font::OrDefault(Font).Size) / 10;
  const TextStyle style{Font, size, Style, Ink, Alignment, LineSpacing, TabSize, RichText};
  if (Text != laidOutText_ || style != laidOutStyle_) {
    layout_ = TextLayout::Of(Text, style);
    laidOutText_ = Text;
    laidOutStyle_ = style;
    meshKey_.reset();
  }
  return layout_;
}

// For a text of 4 by 2 units, `UpperLeft` gives (0, -2), so that the text hangs below the origin.
Vec2 TextRenderer::Corner() const { return -AnchorPoint(Anchor) * Layout().Size; }

}  // namespace engine
