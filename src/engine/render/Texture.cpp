/*
 * Keeps a picture in memory as rows of RGBA pixels, and converts it from PNG or JPEG bytes and
 * back to PNG. Decoding, SetPixels and SetBytes all end in SetRegion, which checks the sizes and
 * copies row by row. Writes are noted as one range of stale rows, which grows to cover whatever
 * has changed.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/TextureShapes.h"
#include "engine/render/gpu/TextureBuffer.h"

namespace engine {

DESCRIBE_ENUM(TextureFilter, Nearest, Smooth, Mipmapped);
DESCRIBE_ENUM(TextureWrap, Clamp, Repeat, Mirror);
DESCRIBE_ENUM(TextureShape, Square, Round, Soft, Ring, Bubble, Star, Sparkle, Heart, Drop, Puff, Splat, Beam);
DESCRIBE(Texture, Asset, Filter, Wrap, Shape);

namespace {

// This also keeps byte counts within an int: 8192 * 8192 * 4 is 268,435,456.
constexpr int kLargestTextureSide = 8192;
constexpr int kChannels = sizeof(Color32);

/// Throws when the bytes are no picture.
Ref<Texture> DecodePicture(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // The decoder takes its length as an int, so a larger size is capped rather than wrapped to a
  // negative number.
  const int length = static_cast<int>(std::min<size_t>(bytes.size(), std::numeric_limits<int>::max()));
  // The decoder knows more formats than it reads safely.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) throw ContentError("it is neither PNG nor JPEG");
  int width = 0, height = 0;
  // Reading just the header first lets an oversized picture be refused before memory is taken for
  // its pixels.
  if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) throw ContentError("its header is damaged");
  if (std::max(width, height) > kLargestTextureSide) throw ContentError("it is too large");

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), stbi_image_free);
  if (!rows) throw ContentError("it is damaged");
  const Ref<Texture> texture = Assets::Create<Texture>(width, height);
  const std::span pixels(reinterpret_cast<const Color32*>(rows.get()), width * height);
  // The decoder gives the top row first and the texture keeps the bottom row first, so in a
  // picture of 3 rows, row 0 goes to row 2.
  for (int y = 0; y < height; ++y) texture->SetRegion(0, height - 1 - y, width, 1, pixels.subspan(y * width, width));
  return texture;
}

// Unlike Decode, this lets a ContentError out to whoever runs the loader.
const AssetLoader kPngLoader(".png", [](const std::string& bytes) -> Ref<Asset> { return DecodePicture(bytes); });

}  // namespace

Texture::Texture() = default;
Texture::Texture(int width, int height, Color32 fill) { Resize(width, height, fill); }
Texture::~Texture() = default;

Ref<Texture> Texture::Decode(std::string_view bytes) {
  try {
    return DecodePicture(bytes);
  } catch (const ContentError& error) {
    Log::Error("A picture cannot be read: {}", error.what());
    return {};
  }
}

Ref<Texture> Texture::Of(TextureShape shape) {
  static std::map<TextureShape, Ref<Texture>> shared;
  // A reference into the map, so the assignment below also stores the texture for later calls.
  Ref<Texture>& texture = shared[shape];
  if (!texture) {
    texture = Assets::Create<Texture>();
    texture->Name = EnumName(shape);
    DrawTextureShape(*texture, shape);
  }
  return texture;
}

void Texture::Resize(int width, int height, Color32 fill) {
  if (std::min(width, height) < 0 || std::max(width, height) > kLargestTextureSide) {
    throw Fault(fmt::format("A texture cannot be {} by {} pixels", width, height));
  }
  size_ = {width, height};
  pixels_ = List<Color32>(width * height, fill);
  firstStaleRow_ = 0;
  endStaleRow_ = height;
}

Color32 Texture::Pixel(int x, int y) const {
  return pixels_[Clamp(y, 0, size_.y - 1) * size_.x + Clamp(x, 0, size_.x - 1)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || x >= size_.x || y < 0 || y >= size_.y) return;
  pixels_[y * size_.x + x] = color;
  MarkRows(y, y + 1);
}

void Texture::SetPixels(std::span<const Color32> pixels) { SetRegion(0, 0, size_.x, size_.y, pixels); }

void Texture::SetBytes(std::span<const uint8_t> rgba) {
  if (rgba.size() % kChannels != 0) throw Fault("A texture takes four bytes for each pixel");
  SetPixels(std::span(reinterpret_cast<const Color32*>(rgba.data()), rgba.size() / kChannels));
}

void Texture::SetRegion(int x, int y, int width, int height, std::span<const Color32> pixels) {
  // The sign check comes first, so size_.x - x cannot overflow, as x + width could.
  const bool inside = std::min({x, y, width, height}) >= 0 && width <= size_.x - x && height <= size_.y - y;
  // Subclasses can reach size_ but not pixels_, so the two are compared before anything is copied.
  if (!inside || pixels_.Count() != size_.x * size_.y || std::ssize(pixels) != width * height) {
    throw Fault(fmt::format("{} pixels do not fill {} by {} at ({}, {}) in a texture of {} by {}", pixels.size(), width,
                            height, x, y, size_.x, size_.y));
  }
  if (pixels.empty()) return;
  for (int row = 0; row < height; ++row) {
    // The span may point into this same texture, and memmove allows the overlap that memcpy
    // forbids.
    std::memmove(pixels_.data() + (y + row) * size_.x + x, &pixels[row * width], width * kChannels);
  }
  MarkRows(y, y + height);
}

std::span<const uint8_t> Texture::Bytes() const {
  return {reinterpret_cast<const uint8_t*>(pixels_.data()), pixels_.size() * kChannels};
}

std::string Texture::EncodePng() const {
  std::string file;
  if (pixels_.Empty()) return file;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  // PNG rows run from the top down, so the writer starts at the last row and steps backwards: by
  // -16 bytes for a picture 4 pixels wide.
  const Color32* topRow = &pixels_[(size_.y - 1) * size_.x];
  stbi_write_png_to_func(append, &file, size_.x, size_.y, kChannels, topRow, -size_.x * kChannels);
  return file;
}

void Texture::OnAfterAssetLoad() {
  // Drawing the shape also sets the size and makes the filter Mipmapped, whatever the content
  // gave.
  if (Shape) DrawTextureShape(*this, *Shape);
}

void Texture::OnDestroyed() {
  Resize(0, 0);
  buffer_.reset();
}

// Widens the stale range to take in the rows from first up to, but not including, end. Equal ends
// mean that nothing is stale, and then the old numbers must not be merged: marking row 40 after 5
// to 5 gives 40 to 41. Marking rows 2 and 90 makes everything from 2 to 91 stale.
void Texture::MarkRows(int first, int end) {
  const bool wasFresh = firstStaleRow_ == endStaleRow_;
  firstStaleRow_ = wasFresh ? first : std::min(firstStaleRow_, first);
  endStaleRow_ = wasFresh ? end : std::max(endStaleRow_, end);
}

}  // namespace engine
