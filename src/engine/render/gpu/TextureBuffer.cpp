/*
 * Keeps a GL texture in step with a `Texture`, sending only what has changed since it was last
 * bound. `Bind` makes the buffer on first use, then calls `Upload` for the pixels and `Apply` for
 * the sampling. That order matters: an upload resets `sampling_`, which makes `Apply` build the
 * mip levels again. Both work on whatever is bound to `GL_TEXTURE_2D`, so the buffer must be bound
 * before them.
 */
#include "engine/render/gpu/TextureBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Context.h"
#include "engine/render/gpu/Surface.h"

namespace engine::gpu {

TextureBuffer::TextureBuffer() { glGenTextures(1, &name_); }

TextureBuffer::~TextureBuffer() {
  if (HasContext()) glDeleteTextures(1, &name_);
}

void TextureBuffer::Bind(Texture& texture) {
  // A render texture has no pixels to upload here; its surface holds the picture.
  if (auto* target = dynamic_cast<RenderTexture*>(&texture)) return Surface::BindPicture(*target);
  if (!texture.buffer_) texture.buffer_ = std::make_unique<TextureBuffer>();
  TextureBuffer& buffer = *texture.buffer_;
  glBindTexture(GL_TEXTURE_2D, buffer.name_);
  buffer.Upload(texture);
  buffer.Apply({texture.Filter, texture.Wrap, Rendering::MipLimit()});
}

void TextureBuffer::Upload(Texture& texture) {
  // Takes the stale rows and marks them clean in one step. The end is exclusive: 2 and 5 send the
  // three rows 2, 3 and 4, starting 2 * width pixels in.
  const int first = std::exchange(texture.firstStaleRow_, 0), end = std::exchange(texture.endStaleRow_, 0);
  if (size_ != texture.size_) {
    size_ = texture.size_;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels_.data());
  } else if (first < end) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size_.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels_.data() + first * size_.x);
  } else {
    return;
  }
  sampling_.reset();  // The smaller levels are stale too.
}

void TextureBuffer::Apply(const Sampling& sampling) {
  // Stores the new settings and compares them with the old. An empty `sampling_` equals no
  // settings, so the first call and the one after an upload go on.
  if (std::exchange(sampling_, sampling) == sampling) return;
  const bool mipmapped = sampling.Filter == TextureFilter::Mipmapped;
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint filter = sampling.Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
  // A limit of 2 keeps the two largest levels out of use, so a texture 1024 pixels wide is sampled
  // at 256 or less.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, mipmapped ? sampling.MipLimit : 0);
  const GLint wrap = sampling.Wrap == TextureWrap::Repeat   ? GL_REPEAT
                     : sampling.Wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                                            : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gpu
