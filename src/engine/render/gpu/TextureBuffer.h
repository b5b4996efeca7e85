#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Texture.h"

namespace engine::gpu {

/// A texture's copy on the graphics card.
class TextureBuffer {
 public:
  TextureBuffer();
  TextureBuffer(const TextureBuffer&) = delete;
  ~TextureBuffer();

  /// Brings the texture's copy up to date, and binds it to the active unit.
  static void Bind(Texture& texture);

 private:
  struct Sampling {
    TextureFilter Filter;
    TextureWrap Wrap;
    int MipLimit;

    bool operator==(const Sampling&) const = default;
  };

  void Upload(Texture& texture);
  void Apply(const Sampling& sampling);

  uint32_t name_ = 0;
  Vec2i size_;
  std::optional<Sampling> sampling_;
};

}  // namespace engine::gpu
