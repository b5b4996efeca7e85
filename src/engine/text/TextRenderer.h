#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Mesh;

/// A text in the scene. An em is `CharacterSize` × `FontSize` / 10 units high. Changes show in its bounds at once.
class TextRenderer : public Renderer {
 public:
  std::string Text;
  Ref<engine::Font> Font;  ///< The default one when empty.
  int FontSize = 0;        ///< 0 for the font's own.
  float CharacterSize = 1;
  FontStyle Style = FontStyle::Normal;
  Color Ink = Color::White();
  engine::Anchor Anchor = engine::Anchor::UpperLeft;  ///< The point of the text that is at the node's origin.
  TextAlignment Alignment = TextAlignment::Left;
  float LineSpacing = 1;
  float TabSize = 4;
  bool RichText = true;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 protected:
  Ref<Material> DefaultMaterial() const override;

 private:
  const TextLayout& Layout() const;
  Vec2 Corner() const;

  /// What the mesh was made for, beside the layout.
  struct MeshKey {
    Vec2 corner;
    int rasterSize;
    int atlasGeneration;
    bool operator==(const MeshKey&) const = default;
  };

  mutable std::string laidOutText_;
  mutable TextStyle laidOutStyle_;
  mutable TextLayout layout_;
  mutable std::optional<MeshKey> meshKey_;
  Ref<Mesh> mesh_;
};

}  // namespace engine
