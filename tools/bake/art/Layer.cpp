#include "tools/bake/art/Layer.h"

#include <algorithm>

#include "svgruntime/GradientTable.h"
#include "tools/bake/art/ArtBaker.h"

namespace art {
namespace {

/// In the order of SvgMeshInterface::UserType.
constexpr std::string_view kUserTypeClasses[] = {
    "default", "skin", "hair",       "freckle",         "tattoo", "scar",      "blush",
    "wrinkle", "nose", "background", "glow-night-only", "glow",   "night-only"};

/// How much of what lies beneath it a layer always hides.
double Coverage(const Layer& layer) {
  if (kUserTypeClasses[layer.userType].ends_with("night-only")) return 0;
  const auto& stops = layer.ink.stops;
  return layer.opacity * std::ranges::min(stops, {}, [](const GradientStop& stop) { return stop.color.a; }).color.a;
}

/// The parts of a region, by how much of them the layers above hide. What is wholly hidden is left out.
std::map<double, Region> SplitByCover(const Region& region, std::span<const Layer> above) {
  std::map<double, Region> parts{{0, region}};
  for (const Layer& layer : above) {
    const double coverage = Coverage(layer);
    if (coverage == 0) continue;
    std::map<double, Region> next;
    for (const auto& [cover, part] : parts) {
      next[cover] = next[cover] | (part - layer.region);
      if (coverage == 1) continue;
      const double deeper = cover + coverage * (1 - cover);
      next[deeper] = next[deeper] | (part & layer.region);
    }
    std::erase_if(next, [](const auto& entry) { return entry.second.Empty(); });
    parts = std::move(next);
  }
  return parts;
}

Rgba ColorAlong(const std::vector<GradientStop>& stops, double offset) {
  const auto next = std::ranges::upper_bound(stops, offset, {}, &GradientStop::offset);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  const GradientStop& last = next[-1];
  return glm::mix(last.color, next->color, (offset - last.offset) / (next->offset - last.offset));
}

std::array<float, 6> GradientParameters(const Ink& ink) {
  const Matrix fromWorld = ink.toGradient * Scaling(Vec(kPixelsPerUnit));
  const glm::vec2 start(Apply(glm::inverse(fromWorld), Vec(0)));
  const glm::mat2 linear{glm::dmat2(fromWorld)};
  if (ink.kind == svg::PaintKind::Radial) {
    return {start.x, start.y, linear[0].x, linear[0].y, linear[1].x, linear[1].y};
  }
  // Skewed or not, the lines of equal colour lie square to the direction in which the offset rises fastest.
  const glm::vec2 slope(linear[0].x, linear[1].x);
  const glm::vec2 end = start + slope / glm::dot(slope, slope);
  return {start.x, start.y, end.x, end.y};
}

}  // namespace

std::span<const std::string_view> UserTypeClasses() { return kUserTypeClasses; }

std::optional<uint8_t> UserTypeOfClass(std::string_view name) {
  const auto* found = std::ranges::find(kUserTypeClasses, name);
  if (found == std::end(kUserTypeClasses)) return std::nullopt;
  return static_cast<uint8_t>(found - kUserTypeClasses);
}

void FadeAsGroup(std::vector<Layer>& layers, double opacity) {
  if (opacity == 1) return;
  std::vector<Layer> faded;
  for (size_t i = 0; i < layers.size() && opacity > 0; ++i) {
    const Layer& layer = layers[i];
    for (auto& [cover, part] : SplitByCover(layer.region, std::span(layers).subspan(i + 1))) {
      const double share = opacity * (1 - cover) / (1 - opacity * cover);
      faded.push_back(
          {std::move(part), layer.ink, layer.opacity * share, layer.userType, layer.abuts || layers.size() > 1});
    }
  }
  layers = std::move(faded);
}

svg::Shape ToShape(const Layer& layer, GradientRows& gradients) {
  const Ink& ink = layer.ink;
  svg::Paint paint{.kind = ink.kind};
  const auto colorAt = [&](double offset) {
    const auto color = ToBytes(ColorAlong(ink.stops, offset) * Rgba(1, 1, 1, layer.opacity));
    paint.translucent |= color[3] < 255;
    return color;
  };

  if (ink.kind == svg::PaintKind::Solid) {
    paint.color = colorAt(0);
  } else {
    // The opacity goes into the row, so an opaque shape and a translucent one never share a hash, nor a submesh.
    constexpr int kWidth = svg::GradientTable::kTextureWidth;
    svg::Bytes row;
    for (int x = 0; x < kWidth; ++x) svg::Append(row, colorAt(x / (kWidth - 1.0)));
    paint.gradientHash = svg::Checksum(row);
    paint.parameters = GradientParameters(ink);
    gradients.emplace(paint.gradientHash, std::move(row));
  }
  return {paint, layer.userType, layer.region.ToContours(layer.abuts)};
}

}  // namespace art
