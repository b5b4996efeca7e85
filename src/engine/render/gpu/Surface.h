#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "engine/math/Color.h"

namespace engine {
class RenderTexture;
}

namespace engine::gpu {

/// What is drawn on: multisampled colour, 24 bits of depth and 8 of stencil, with the finished picture beside them.
/// The screen is one too, so a window and an offscreen context give the same pixels.
class Surface {
 public:
  Surface(Vec2i size, int samples);
  Surface(const Surface&) = delete;
  ~Surface();

  // These make a new one when the size or the anti-aliasing has changed.
  static Surface& OfScreen();
  static Surface& Of(RenderTexture& texture);

  /// Binds the texture's finished picture to the active unit, or nothing when it was never drawn.
  static void BindPicture(const RenderTexture& texture);

  Vec2i Size() const { return size_; }
  /// Makes draws go here.
  void Bind() const;
  /// Clears depth and stencil, and colour if one is given. It must be bound.
  void Clear(std::optional<Color> color) const;
  /// Makes what has been drawn the picture.
  void Finish() const;

  List<Color32> ReadPicture() const;
  void CopyToWindow() const;

 private:
  static Surface& Fit(std::unique_ptr<Surface>& surface, Vec2i size);
  void Copy(uint32_t from, uint32_t to) const;

  Vec2i size_;
  int samples_;
  uint32_t drawFrame_ = 0, color_ = 0, depth_ = 0;
  uint32_t pictureFrame_ = 0, picture_ = 0;
};

}  // namespace engine::gpu
