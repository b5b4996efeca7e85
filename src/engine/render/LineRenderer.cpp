/*
 * Turns a list of points into a flat band of triangles, widened in the xy plane. `Draw` takes the
 * points to world space, measures the distance along them, and places two vertices at each, pushed
 * apart along the corner's mitre. Width, colour and texture all follow from that distance. The
 * result refills one mesh that the renderer owns.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

DESCRIBE(LineRenderer, Renderer, Points, InWorld, Loop, Width, Tint, EndWidth, EndTint, TextureLength);

namespace {

/// How far a sharp corner may stick out, in half widths.
constexpr float kLongestMitre = 2;

/// From a point to the band's left edge, for a half width of 1.
Vec2 Mitre(Vec3 before, Vec3 point, Vec3 after) {
  // The offset is square to the corner's bisector and grows as the corner sharpens: a right-angled
  // turn has cosine 0.71 and length 1.41. The floor of 1/2 stops it at 2, reached at a turn of 120
  // degrees. At an open end one segment has no length, and the larger product is the other
  // segment's.
  const Vec2 in = Normalized(XY(point - before)), out = Normalized(XY(after - point));
  const Vec2 along = Normalized(in + out);
  const float cosine = std::max({Dot(along, in), Dot(along, out), 1 / kLongestMitre});
  return Vec2(-along.y, along.x) / cosine;
}

Bounds BoundsAround(const List<Vec3>& points, float margin) {
  // Starts from the first point, as starting from zero would draw the origin into every box.
  Bounds bounds{points.Empty() ? Vec3() : points.First(), {}};
  for (const Vec3& point : points) bounds.Encapsulate(point);
  bounds.extents += Vec3(margin, margin, 0);
  return bounds;
}

}  // namespace

Bounds LineRenderer::LocalBounds() const {
  const Bounds world = WorldBounds();
  return BoundsAround({node()->InverseTransformPoint(world.Min()), node()->InverseTransformPoint(world.Max())}, 0);
}

Bounds LineRenderer::WorldBounds() const {
  if (Points.Empty()) return {node()->Position(), {}};
  return BoundsAround(WorldPoints(), std::max(Width, EndWidth.value_or(0)) / 2);
}

List<Vec3> LineRenderer::WorldPoints() const {
  List<Vec3> points;
  for (const Vec3& point : Points) points.Add(InWorld ? point : node()->TransformPoint(point));
  // The first point is repeated to close the loop, so a square has five points here.
  if (Loop && !points.Empty()) points.Add(points.First());
  return points;
}

void LineRenderer::Draw(DrawList& list) {
  if (Points.Count() < 2) return;
  const List<Vec3> points = WorldPoints();
  const int last = points.Count() - 1;
  List<float> distances = {0};
  for (int i = 1; i <= last; ++i) distances.Add(distances.Last() + Distance(points[i - 1], points[i]));

  List<Vec3> vertices;
  List<Color32> colors;
  List<Vec2> uvs;
  List<int> triangles;
  for (int i = 0; i <= last; ++i) {
    const float share = InverseLerp(0, distances.Last(), distances[i]);
    // The last point of a loop is the first again, so the neighbours skip the repeat: with last =
    // 4, point 0 comes after point 3 and point 4 before point 1. Both ends then get the same mitre
    // and meet.
    const Vec3 before = points[i > 0 ? i - 1 : Loop ? last - 1 : 0], after = points[i < last ? i + 1 : Loop ? 1 : last];
    const Vec3 toEdge = WithZ(Mitre(before, points[i], after) * Lerp(Width, EndWidth.value_or(Width), share) / 2.f);
    for (const int side : {0, 1}) {
      vertices.Add(side ? points[i] + toEdge : points[i] - toEdge);
      colors.Add(Lerp(Tint, EndTint.value_or(Tint), share));
      // With a texture length of 2, a point 3 units along has u = 1.5.
      uvs.Add({TextureLength > 0 ? distances[i] / TextureLength : share, side});
    }
    // Point i has vertices 2i and 2i + 1, so the first segment is 0, 1, 3 and 0, 3, 2. The last
    // point starts no segment.
    if (i < last) triangles.AddRange(std::array{2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
  }

  if (!band_) band_ = Own(Assets::Create<Mesh>());
  band_->SetVertices(std::move(vertices));
  band_->SetColors(std::move(colors));
  band_->SetUvs(std::move(uvs));
  band_->SetTriangles(std::move(triangles));
  // The vertices are in world space already, hence the identity matrix.
  list.Add(band_, 0, SharedMaterial(), Mat4(1));
}

Ref<Material> LineRenderer::DefaultMaterial() const { return Material::Default(Shader::kTransparent); }

}  // namespace engine
