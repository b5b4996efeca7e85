/*
 * Maps a pixel region of a texture to texture coordinates and to a size in units.
 */
#include "engine/render/Sprite.h"

namespace engine {

DESCRIBE(Sprite, Asset, Texture, Shape, Region, Pivot, Size);

Ref<Sprite> Sprite::Create(Ref<engine::Texture> texture, float pixelsPerUnit) {
  const Ref<Sprite> sprite = Assets::Create<Sprite>();
  sprite->Texture = texture;
  // Fills Region from the texture, which Size needs next: 64 by 32 pixels at 16 per unit give 4 by
  // 2.
  sprite->OnAfterAssetLoad();
  sprite->Size = sprite->Region.Size() / pixelsPerUnit;
  return sprite;
}

Rect Sprite::UvRegion() const {
  if (!Texture || Region == Rect()) return {0, 0, 1, 1};
  const Vec2 whole(Texture->Width(), Texture->Height());
  return Rect::FromMinMax(Region.Min() / whole, Region.Max() / whole);
}

// A pivot of (0.5, 0) with size (2, 4) centres the bounds at (0, 2).
Bounds Sprite::LocalBounds() const { return Bounds::FromSize(WithZ((0.5f - Pivot) * Size), WithZ(Size)); }

void Sprite::OnAfterAssetLoad() {
  // Comes first, as the region is taken from the shape's texture.
  if (Shape) Texture = engine::Texture::Of(*Shape);
  if (Texture && Region == Rect()) Region = Rect::FromMinMax({}, Vec2(Texture->Width(), Texture->Height()));
}

}  // namespace engine
