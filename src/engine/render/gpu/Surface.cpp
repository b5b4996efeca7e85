/*
 * Draws into renderbuffers, which shaders cannot sample, and keeps the result in a texture beside
 * them. A frame goes through `Bind`, the draws and `Finish`, which resolves the samples into the
 * picture; `BindPicture`, `ReadPicture` and `CopyToWindow` then use that picture, so they show
 * nothing drawn since the last `Finish`. `Fit` makes surfaces on demand and replaces them when
 * they no longer match. The methods change the GL context's bindings and do not put them back.
 */
#include "engine/render/gpu/Surface.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Context.h"
#include "engine/window/Screen.h"

namespace engine::gpu {
namespace {

// Attaches to the framebuffer that is bound, so the caller binds its own first, and must delete
// the buffer returned. With 0 samples the storage is single-sampled.
GLuint AttachSampleBuffer(GLenum attachment, GLenum format, Vec2i size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Surface::Surface(Vec2i size, int samples) : size_(size), samples_(samples) {
  glGenTextures(1, &picture_);
  glBindTexture(GL_TEXTURE_2D, picture_);
  // Storage made this way cannot change its size, so a new size takes a new surface.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &pictureFrame_);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  // New storage has undefined contents. This way a picture used before the first `Finish` shows
  // the clear colour.
  Clear(Color::Clear());

  glGenFramebuffers(1, &drawFrame_);
  Bind();
  color_ = AttachSampleBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  depth_ = AttachSampleBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("The graphics driver cannot draw on {} by {} pixels", size.x, size.y);
  }
  Clear(Color::Clear());
}

Surface::~Surface() {
  // Deleting takes a context, so without one the names are just dropped.
  if (!HasContext()) return;
  glDeleteFramebuffers(1, &drawFrame_);
  glDeleteFramebuffers(1, &pictureFrame_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &picture_);
}

Surface& Surface::OfScreen() {
  // Never destroyed: at exit the driver may be gone first.
  static auto& screen = *new std::unique_ptr<Surface>;
  return Fit(screen, {Screen::Width(), Screen::Height()});
}

Surface& Surface::Of(RenderTexture& texture) { return Fit(texture.surface_, {texture.Width(), texture.Height()}); }

Surface& Surface::Fit(std::unique_ptr<Surface>& surface, Vec2i size) {
  // Settings of 0 and 1 both mean a single sample. Mapping both to 0 keeps a change between them
  // from remaking the surface.
  const int samples = Rendering::AntiAliasing() > 1 ? Rendering::AntiAliasing() : 0;
  if (!surface || surface->size_ != size || surface->samples_ != samples) {
    // The old surface goes, and its picture with it. A reference from an earlier call must not be
    // kept past a change of size or anti-aliasing.
    surface = std::make_unique<Surface>(size, samples);
  }
  return *surface;
}

void Surface::BindPicture(const RenderTexture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture.surface_ ? texture.surface_->picture_ : 0);
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFrame_);
  glViewport(0, 0, size_.x, size_.y);
}

void Surface::Clear(std::optional<Color> color) const {
  // `glClear` obeys the write masks, so one left off by an earlier draw would leave old contents
  // in place.
  glColorMask(true, true, true, true);
  glDepthMask(true);
  glStencilMask(0xff);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::Finish() const { Copy(drawFrame_, pictureFrame_); }

void Surface::CopyToWindow() const { Copy(pictureFrame_, 0); }

// The two rectangles are equal, as GLES demands when a blit resolves multisampled colour. The
// framebuffers stay bound as set here, so drawing on the surface again takes another `Bind`.
void Surface::Copy(uint32_t from, uint32_t to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Reads the resolved picture, since `glReadPixels` cannot read a multisampled framebuffer. The
// bottom row comes first.
List<Color32> Surface::ReadPicture() const {
  List<Color32> pixels(size_.x * size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFrame_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace engine::gpu
