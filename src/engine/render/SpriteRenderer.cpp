/*
 * Turns a sprite, its tint and its flips into one textured rectangle in the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

DESCRIBE(SpriteRenderer, Renderer, Sprite, Tint, FlipX, FlipY);

Bounds SpriteRenderer::LocalBounds() const {
  Bounds bounds = Sprite ? Sprite->LocalBounds() : Bounds();
  bounds.center *= Flip();
  return bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!Sprite) return;
  const Bounds bounds = Sprite->LocalBounds();
  // Flipping x negates both corners, so a span of -1 to 3 is handed on as 1 to -3, with its ends
  // swapped, while the texture region stays as it was.
  const Rect rectangle = Rect::FromMinMax(XY(bounds.Min() * Flip()), XY(bounds.Max() * Flip()));
  const Color color = Properties.Has(kMainColor) ? Tint * Properties.GetColor(kMainColor) : Tint;
  list.AddRectangle(rectangle, color, Sprite->Texture, Sprite->UvRegion(), SharedMaterial(), node()->LocalToWorld());
}

Ref<Material> SpriteRenderer::DefaultMaterial() const { return Material::Default(Shader::kTransparent); }

}  // namespace engine
