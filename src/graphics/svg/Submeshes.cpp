/*
 * Sorts a drawing's shapes into submeshes that can each be drawn with one material, while the
 * picture keeps its layering. SetupSubmeshes feeds the shapes back to front to one SubmeshSorter,
 * which adds each to a fitting submesh or opens a new one. The result points into the caller's
 * shapes, which must outlive it.
 */
#include "graphics/svg/Submeshes.h"

#include "graphics/svg/SvgMeshInterface.h"

namespace Kelo {
namespace {

enum SubmeshAttribuets { TRANSPARENT = 1, GRADIENT = 2, RADIAL = 3 };

int SubmeshKey(const SVGShape& shape) {
  return (shape.IsTranslucent() ? TRANSPARENT : 0) | (shape.IsSolid() ? 0 : GRADIENT) | (shape.IsRadial() ? RADIAL : 0);
}

bool CanShareSubmesh(const SVGShape& a, const SVGShape& b) {
  return SubmeshKey(a) == SubmeshKey(b) && a.userType == b.userType &&
         (a.IsSolid() || a.gradientHash == b.gradientHash);
}

// The night-only types count as blended whatever their letter, because GetShaderFlagFromUserType
// gives them a transparent shader.
bool IsBlended(const SVGShape& shape) {
  using enum SvgMeshInterface::UserType;
  const auto userType = static_cast<SvgMeshInterface::UserType>(shape.userType);
  return shape.IsTranslucent() || userType == NightOnly || userType == GlowNightOnly;
}

Rect ExtentOf(const SVGShape& shape) {
  float left = kInfinity, bottom = kInfinity, right = -kInfinity, top = -kInfinity;
  for (const Vec3& vertex : shape.vertices) {
    if (vertex.x < left) left = vertex.x;
    if (vertex.x > right) right = vertex.x;
    if (vertex.y < bottom) bottom = vertex.y;
    if (vertex.y > top) top = vertex.y;
  }
  return {left, bottom, right - left, top - bottom};
}

class SubmeshSorter {
 public:
  void Place(const SVGShape& shape, bool allowInterweaving) {
    const bool changesKind = shape.IsTranslucent() && shape.IsSolid() != lastTranslucentWasSolid;
    if (shape.IsTranslucent()) lastTranslucentWasSolid = shape.IsSolid();

    // Searches from the back, so the latest fitting submesh is found, and `match.base()` is the
    // one drawn right after it. Take opaque solid, opaque gradient, opaque solid, all of one user
    // type: the third shape fits submesh 0, joins it with interweaving, and opens submesh 2
    // without.
    auto match = std::find_if(submeshes.rbegin(), submeshes.rend(),
                              [&](const SubmeshData& submesh) { return CanShareSubmesh(shape, *submesh.front()); });
    const bool joins = !changesKind && match != submeshes.rend() &&
                       (match == submeshes.rbegin() || (allowInterweaving && CanBeDrawnBefore(shape, match.base())));
    (joins ? *match : submeshes.emplace_back()).push_back(&shape);
  }

  std::vector<SubmeshData> submeshes;

 private:
  /// The depth buffer keeps opaque shapes in order, but a blended one must be drawn after what it lies on.
  bool CanBeDrawnBefore(const SVGShape& shape, std::vector<SubmeshData>::iterator later) {
    if (!IsBlended(shape)) return true;
    for (; later != submeshes.end(); ++later) {
      for (const SVGShape* beneath : *later) {
        if (Extent(shape).Overlaps(Extent(*beneath))) return false;
      }
    }
    return true;
  }

  // References into an unordered_map survive later insertions, so the caller can hold one extent
  // while the other is being added.
  const Rect& Extent(const SVGShape& shape) {
    const auto [entry, isNew] = extents.try_emplace(&shape);
    if (isNew) entry->second = ExtentOf(shape);
    return entry->second;
  }

  bool lastTranslucentWasSolid = true;
  std::unordered_map<const SVGShape*, Rect> extents;
};

}  // namespace

std::vector<SubmeshData> SetupSubmeshes(std::span<const SVGShape> shapes, bool allowInterweaving) {
  SubmeshSorter sorter;
  for (const SVGShape& shape : shapes) {
    if (!shape.vertices.empty() && !shape.indices.empty()) sorter.Place(shape, allowInterweaving);
  }
  // A member is not moved on return by itself.
  return std::move(sorter.submeshes);
}

}  // namespace Kelo
