/*
 * Turns the pixels read from a camera into the bytes of a print. The whole picture is blurred
 * first, where the filter and the caller allow it, and then each pixel is filtered by its colour
 * and place. Work is done in floats that may pass 1, and they are clamped only when the bytes are
 * written.
 */
#include "presentation/photo/PhotoFilter.h"

DESCRIBE_ENUM(PhotoFilter, Normal, Greyscale, Sepia, Inverted, Gradient, RobotCafe, Cartoon);

namespace PhotoFilters {
namespace {

// Counted from the last enumerator, so one added after `Cartoon` must take its place here, or
// `Next` will skip it.
constexpr int kFilterCount = static_cast<int>(PhotoFilter::Cartoon) + 1;
constexpr float SEPIA_BRIGHTNESS = 1.25f;
constexpr float GRADIENT_STRENGTH = 0.75f;

/// The colour of everything that is darker than `below`.
struct Shade {
  float below;
  Color color;
};

// Shades must rise by `below` for the binary search, and the infinite last one catches whatever is
// brighter than the rest.
constexpr Shade kRobotCafeShades[] = {
    {0.15f, {0.04f, 0.06f, 0.1f}},      // Black.
    {0.35f, {0.14f, 0.2f, 0.4f}},       // Dark grey.
    {0.5f, {0.39f, 0.48f, 0.74f}},      // Grey.
    {0.6f, {0.57f, 0.94f, 0.96f}},      // Cyan.
    {0.9f, {0.95f, 0.55f, 0.94f}},      // Pink.
    {kInfinity, {0.93f, 0.93f, 0.4f}},  // Yellow.
};
constexpr Shade kCartoonShades[] = {{0.1f, Color::Black()}, {0.3f, {0.5f, 0.5f, 0.5f}}, {kInfinity, Color::White()}};

Color Posterize(std::span<const Shade> shades, float grey) {
  // Finds the first shade whose limit is above `grey`: 0.4 falls under 0.5, while exactly 0.5
  // already belongs to the next shade.
  return std::ranges::upper_bound(shades, grey, {}, &Shade::below)->color;
}

/// Mixes each pixel into its four neighbours, in place.
void Blur(std::vector<Color>& pixels, Vec2i size) {
  // Pixels mixed earlier feed the later ones, so the order matters: a single row of 0, 1, 0 ends
  // as 0.25, 0.375, 0.25.
  for (int i = 0; i < std::ssize(pixels); ++i) {
    const auto mixInto = [&](int neighbour) { pixels[neighbour] = (pixels[neighbour] + pixels[i]) * 0.5f; };
    const int x = i % size.x, y = i / size.x;
    if (x > 0) mixInto(i - 1);
    if (y > 0) mixInto(i - size.x);
    if (x < size.x - 1) mixInto(i + 1);
    if (y < size.y - 1) mixInto(i + size.x);
  }
}

Color Filtered(Color pixel, PhotoFilter filter, int x, int y, Vec2i size) {
  const float grey = (pixel.r + pixel.g + pixel.b) / 3;
  switch (filter) {
    case PhotoFilter::Greyscale: return {grey, grey, grey};
    case PhotoFilter::Sepia: return Color(1, 0.75f, 0.5f) * (grey * SEPIA_BRIGHTNESS);
    case PhotoFilter::Inverted: return Color::White() - pixel;
    case PhotoFilter::Gradient:
      // Runs from cyan at the top left to red at the bottom right, as y grows upwards. In a 100 by
      // 100 picture the corners get 1/200 and 199/200.
      return pixel + Lerp(Color(0, 1, 1), Color(1, 0, 0), (x - y + size.y) / (2.0f * size.x)) * GRADIENT_STRENGTH;
    case PhotoFilter::RobotCafe: return Posterize(kRobotCafeShades, grey);
    case PhotoFilter::Cartoon: return Posterize(kCartoonShades, grey);
    default: return pixel;
  }
}

}  // namespace

PhotoFilter Next(PhotoFilter filter) { return static_cast<PhotoFilter>((static_cast<int>(filter) + 1) % kFilterCount); }

bool FilterUsesBlur(PhotoFilter filter) {
  const bool isKnown = filter >= PhotoFilter::Normal && filter <= PhotoFilter::Cartoon;
  if (!isKnown) Log::Error("{} hasn't been properly implemented yet!", EnumName(filter));
  return isKnown && filter != PhotoFilter::RobotCafe && filter != PhotoFilter::Cartoon;
}

List<uint8_t> ApplyAndPostProcessPixels(const List<Color32>& pixels, Vec2i size, PhotoFilter filter, bool allowBlur) {
  std::vector<Color> colors(pixels.data(), pixels.data() + pixels.Count());
  if (FilterUsesBlur(filter) && allowBlur) Blur(colors, size);

  List<uint8_t> bytes;
  bytes.Reserve(pixels.Count() * 4);
  for (int i = 0; i < pixels.Count(); ++i) {
    const Color color = Filtered(colors[i], filter, i % size.x, i / size.x, size);
    for (const float channel : {color.r, color.g, color.b, 1.0f})
      bytes.Add(static_cast<uint8_t>(Clamp01(channel) * 255));
  }
  return bytes;
}

}  // namespace PhotoFilters
