#pragma once

#include "engine/render/Texture.h"

namespace engine {

namespace gpu {
class Surface;
}

/// A texture that cameras draw into, with depth and stencil. Its pixels live on the graphics card: use `ReadBack`,
/// not `Pixels`.
class RenderTexture : public Texture {
 public:
  RenderTexture();
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  Vec2i Resolution{256, 256};  ///< Only read when loaded from content.

  /// What was drawn last, bottom row first. Clear when nothing was, or when there is no graphics driver.
  List<Color32> ReadBack() const;

 protected:
  void OnAfterAssetLoad() override;
  void OnDestroyed() override;

 private:
  friend class gpu::Surface;

  std::unique_ptr<gpu::Surface> surface_;
};

}  // namespace engine
