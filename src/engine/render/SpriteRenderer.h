#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// Draws a sprite. With no material it is translucent and unlit.
class SpriteRenderer : public Renderer {
 public:
  Ref<engine::Sprite> Sprite;
  Color Tint = Color::White();
  bool FlipX = false;
  bool FlipY = false;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

 protected:
  Ref<Material> DefaultMaterial() const override;

 private:
  Vec3 Flip() const { return {FlipX ? -1 : 1, FlipY ? -1 : 1, 1}; }
};

}  // namespace engine
