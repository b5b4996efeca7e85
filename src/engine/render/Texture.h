#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/Assets.h"

namespace engine {

namespace gpu {
class TextureBuffer;
}

enum class TextureFilter { Nearest, Smooth, Mipmapped };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// White pictures that the engine draws by itself, for particles, glows and stains.
enum class TextureShape { Square, Round, Soft, Ring, Bubble, Star, Sparkle, Heart, Drop, Puff, Splat, Beam };

/// A picture of RGBA bytes, bottom row first. A change shows the next time it is drawn. In content it is the
/// resource path of a PNG file, or a map such as `{Shape: Star}`.
class Texture : public Asset {
 public:
  Texture();
  Texture(int width, int height, Color32 fill = {});
  ~Texture() override;

  TextureFilter Filter = TextureFilter::Smooth;
  TextureWrap Wrap = TextureWrap::Clamp;
  std::optional<TextureShape> Shape;  ///< Only read when loaded from content.

  /// Reads a PNG or JPEG file's bytes. A damaged one is logged and gives no texture.
  static Ref<Texture> Decode(std::string_view bytes);
  /// Shared by all who ask for the shape: do not change or destroy it.
  static Ref<Texture> Of(TextureShape shape);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  /// Also fills it.
  void Resize(int width, int height, Color32 fill = {});

  const List<Color32>& Pixels() const { return pixels_; }
  /// Clamps x and y to the picture.
  Color32 Pixel(int x, int y) const;
  /// Does nothing outside the picture.
  void SetPixel(int x, int y, Color32 color);
  /// These two throw unless given exactly the whole picture.
  void SetPixels(std::span<const Color32> pixels);
  void SetPixels(const List<Color32>& pixels) { SetPixels(std::span(pixels.data(), pixels.size())); }
  void SetBytes(std::span<const uint8_t> rgba);
  /// Replaces a rectangle, which must lie inside the picture.
  void SetRegion(int x, int y, int width, int height, std::span<const Color32> pixels);
  std::span<const uint8_t> Bytes() const;

  /// The bytes of a PNG file.
  std::string EncodePng() const;

 protected:
  void OnAfterAssetLoad() override;
  void OnDestroyed() override;

  Vec2i size_;

 private:
  friend class gpu::TextureBuffer;

  void MarkRows(int first, int end);

  List<Color32> pixels_;
  int firstStaleRow_ = 0, endStaleRow_ = 0;
  std::unique_ptr<gpu::TextureBuffer> buffer_;
};

}  // namespace engine
