/*
 * Lays out text for a rectangle and turns the layout into glyph geometry, redoing either step only
 * when its inputs have changed. Layout compares a key of everything the line breaks and sizes
 * depend on. CheckForChanges adds what matters to the mesh alone, and RebuildGeometry records the
 * values it built with for the next comparison.
 */
#include "engine/ui/UiText.h"

#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

DESCRIBE(engine::UiText, engine::UiGraphic, Text, Font, FontSize, Style, Alignment, LineSpacing, Wrap, RichText,
         BestFit, MinSize, MaxSize);

namespace engine {

UiText::UiText() {
  color = Color::Black();
  TakesPointers = false;
}

const TextLayout& UiText::Layout() {
  const Vec2 box = rect()->Size();
  TextStyle style{.Font = Font,
                  .Size = static_cast<float>(FontSize),
                  .Style = Style,
                  .Ink = color,
                  .Alignment = static_cast<TextAlignment>(RoundToInt(AnchorPoint(Alignment).x * 2)),
                  .LineSpacing = LineSpacing,
                  .RichText = RichText,
                  .WrapWidth = Wrap ? box.x : kInfinity};
  // Built before BestFit replaces the size, so the key holds what was asked for and an unchanged
  // text skips the search for a fitting size.
  LayoutKey key{Text, style, box, BestFit ? std::optional(Vec2i(MinSize, MaxSize)) : std::nullopt};
  if (key == layoutKey_) return layout_;

  layoutKey_ = std::move(key);
  if (BestFit) style.Size = TextLayout::BestFitSize(Text, style, box, MinSize, MaxSize);
  layout_ = TextLayout::Of(Text, style);
  MarkGeometryDirty();
  return layout_;
}

void UiText::CheckForChanges() {
  Layout();
  // None of these is in the layout's key: vertical alignment only shifts the finished block, and
  // the raster size follows the canvas's scale.
  if (Alignment != builtAlignment_ || RasterSize() != builtRasterSize_ ||
      GlyphAtlas::Generation() != builtAtlasGeneration_) {
    MarkGeometryDirty();
  }
}

void UiText::RebuildGeometry() {
  const Rect area = rect()->LocalRect();
  builtAlignment_ = Alignment;
  builtRasterSize_ = RasterSize();
  // Alignment shares out the spare room: a layout 100 wide in an area of 300, at 0.5, starts 100
  // from the left.
  const Vec2 corner = area.Min() + AnchorPoint(Alignment) * (area.Size() - layout_.Size);
  GlyphAtlas::BuildMesh(layout_, corner, builtRasterSize_, *Geometry());
  // Read after BuildMesh, so a generation that changes during the build counts as built and
  // doesn't cause another one.
  builtAtlasGeneration_ = GlyphAtlas::Generation();
  texture_ = GlyphAtlas::Picture();
}

int UiText::RasterSize() const {
  const Ref<Canvas> canvas = Canvas::Of(node());
  // Glyphs are rastered for their size on screen: an em of 32 on a canvas scaled by 2 asks for 64.
  return GlyphAtlas::RasterSize(layout_.EmSize * (canvas ? canvas->ScaleFactor() : 1));
}

}  // namespace engine
