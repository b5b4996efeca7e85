/*
 * Builds the image as one convex outline, going round the four corners, and fills it with a fan of
 * triangles. `CheckForChanges` compares the region and radius with the last built ones, while a
 * new picture needs no new mesh.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

DESCRIBE(engine::UiImage, engine::UiGraphic, Picture, UvRegion, CornerRadius, CustomMaterial);

namespace engine {

void UiImage::CheckForChanges() {
  texture_ = Picture;
  if (UvRegion != builtRegion_ || CornerRadius != builtRadius_) MarkGeometryDirty();
}

void UiImage::RebuildGeometry() {
  constexpr int kStepsPerCorner = 10;
  builtRegion_ = UvRegion;
  builtRadius_ = CornerRadius;
  Mesh& mesh = *Geometry();
  mesh.Clear();
  const Rect area = rect()->LocalRect();
  // The mesh is already cleared, so an empty rectangle draws nothing, and the division by its size
  // below is avoided.
  if (area.width <= 0 || area.height <= 0) return;

  // In an area of 100 by 40 a radius of 50 becomes 20, which makes the short sides half circles.
  const float radius = Clamp(CornerRadius, 0, std::min(area.width, area.height) / 2);
  // A rounded corner gets 11 points, both ends included, and a square one a single point.
  const int steps = radius > 0 ? kStepsPerCorner : 0;
  List<Vec3> vertices;
  List<Vec2> uvs;
  float cornerAngle = 0;
  // Corners go anticlockwise from the upper right, in step with `cornerAngle`, which grows by a
  // quarter turn each time.
  for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 center = area.Center() + side * (area.Size() / 2.f - radius);
    for (int step = 0; step <= steps; ++step) {
      const float angle = cornerAngle + kPi / 2 * step / kStepsPerCorner;
      const Vec2 point = center + radius * Vec2(std::cos(angle), std::sin(angle));
      vertices.Add(WithZ(point));
      uvs.Add(UvRegion.Min() + (point - area.Min()) / area.Size() * UvRegion.Size());
    }
    cornerAngle += kPi / 2;
  }

  List<int> fan;
  // Every triangle shares vertex 0, which works because the outline is convex. Four vertices give
  // 0, 1, 2 and 0, 2, 3.
  for (int i = 2; i < vertices.Count(); ++i) fan.AddRange(std::array{0, i - 1, i});
  // Must precede the moves below, since it needs the vertex count.
  mesh.SetColors(List<Color32>(vertices.Count(), color));
  mesh.SetVertices(std::move(vertices));
  mesh.SetUvs(std::move(uvs));
  mesh.SetTriangles(std::move(fan));
}

}  // namespace engine

namespace engine {

void UiImage::RebuildMaterials() {
  if (!CustomMaterial) return UiGraphic::RebuildMaterials();
  materials_ = {CustomMaterial};
}

}  // namespace engine
