#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A region of a texture, with a size in the scene. In content, `{Shape: Soft, Size: 4}` is a glow four units across.
class Sprite : public Asset {
 public:
  Ref<engine::Texture> Texture;
  std::optional<TextureShape> Shape;  ///< In content, stands in for the texture.
  Rect Region;                        ///< Pixels. Left empty in content, it becomes the whole texture.
  Vec2 Pivot{0.5f};                   ///< From (0, 0) at the region's bottom left to (1, 1).
  Vec2 Size{1};                       ///< Units.

  /// The whole of a texture.
  static Ref<Sprite> Create(Ref<engine::Texture> texture, float pixelsPerUnit = 100);

  /// The region in texture coordinates.
  Rect UvRegion() const;
  Bounds LocalBounds() const;

 protected:
  void OnAfterAssetLoad() override;
};

}  // namespace engine
