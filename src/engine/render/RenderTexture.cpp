/*
 * Keeps a drawing target's size at one pixel or more per side, reads its picture back and frees
 * its surface on destruction.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gpu/Context.h"
#include "engine/render/gpu/Surface.h"

namespace engine {

DESCRIBE(RenderTexture, Texture, Resolution);

RenderTexture::RenderTexture() { size_ = Resolution; }
RenderTexture::RenderTexture(int width, int height) { size_ = glm::max(Vec2i(width, height), 1); }
RenderTexture::~RenderTexture() = default;

List<Color32> RenderTexture::ReadBack() const {
  // A surface of another size does not count: the list must hold exactly size_.x * size_.y pixels.
  const bool drawn = surface_ && surface_->Size() == size_ && gpu::HasContext();
  return drawn ? surface_->ReadPicture() : List<Color32>(size_.x * size_.y);
}

void RenderTexture::OnAfterAssetLoad() { size_ = glm::max(Resolution, 1); }

void RenderTexture::OnDestroyed() {
  Texture::OnDestroyed();
  surface_.reset();
}

}  // namespace engine
