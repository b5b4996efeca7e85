#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a band through points. With no material it is translucent and unlit.
class LineRenderer : public Renderer {
 public:
  List<Vec3> Points;
  bool InWorld = false;  ///< Whether the points are world positions and not the node's own.
  bool Loop = false;
  float Width = 0.1f;  ///< World units, whatever the node's scale.
  Color Tint = Color::White();
  std::optional<float> EndWidth;
  std::optional<Color> EndTint;
  /// The texture's u runs from 0 to 1 over this many units; over the whole line when 0.
  float TextureLength = 0;

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

 protected:
  Ref<Material> DefaultMaterial() const override;

 private:
  List<Vec3> WorldPoints() const;

  Ref<Mesh> band_;
};

}  // namespace engine
