/*
 * Turns a cached SVG mesh into the vertices, colours and materials of an interface graphic.
 * Setters and `CheckForChanges` store what changed and mark geometry or materials dirty, and the
 * rebuild methods later work from that state. `UpdateSvgMesh` swaps the cached resource when the
 * reference or the tolerance level gives another id, so `svgMesh`, `cachedResourceId` and
 * `holdsUse` have to stay in step. The inherited `color` and the user type tints end up in the
 * vertices, while `Tint` goes on copies of the shared materials.
 */
#include "graphics/animation/UISvg.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "graphics/svg/SVGRuntime.h"

DESCRIBE_ENUM(UISvgScaleMode, Stretch, Fit, Fill, Constant, Sliced);
DESCRIBE(UISvg::SliceOffset, void, Top, Right, Bottom, Left);
DESCRIBE(UISvg, UiGraphic, graphic, scaleMode, pixelsPerUnit, slices, Tint, inheritPivotFromSourceSVG,
         subMeshStartIndex, IsVisualCopy, edgeError);

namespace {

/// Moves a coordinate, counted from the middle of a span of `size`, to where it lies when the span is `newSize`. The
/// margin `first` is at the low end and wins where the margins overlap.
float SlicedCoordinate(float at, float size, float newSize, float first, float last) {
  const float growth = (newSize - size) / 2;
  if (at <= first - size / 2) return at - growth;
  if (at >= size / 2 - last) return at + growth;
  const float middle = (first - last) / 2;
  // Only a point strictly between the margins gets here, so the divisor is above zero. The
  // stretched part keeps its centre: with size 10, new size 20 and margins 2 and 4, the part from
  // -3 to 1 becomes -8 to 6, both centred on -1, and 0 moves to -1 + 1 * 14 / 4 = 2.5.
  return middle + (at - middle) * (newSize - first - last) / (size - first - last);
}

}  // namespace

void UISvg::SetSvgReference(const SVGMeshResource::Reference& reference) {
  int firstIgnoredIndex = 0;
  SetSvgReference(reference, 0, firstIgnoredIndex);
}

bool UISvg::SetSvgReference(const SVGMeshResource::Reference& reference, int startSubMeshIndex,
                            int& firstIgnoredIndex) {
  graphic = reference;
  FitRectToBounds();
  if (inheritPivotFromSourceSVG) MatchSourcePivot();
  subMeshStartIndex = startSubMeshIndex;
  // `FitRectToBounds` has loaded the new drawing by now, so its submeshes are the ones counted. Of
  // 20 submeshes, start 0 reports 8, start 8 reports 16, and start 16 leaves 4, which fit and
  // report -1.
  const bool fits = SvgSubMeshCount() - subMeshStartIndex <= SubMeshMaxCount;
  firstIgnoredIndex = fits ? -1 : subMeshStartIndex + SubMeshMaxCount;
  MarkGeometryDirty();
  return fits;
}

void UISvg::SetScaleMode(UISvgScaleMode mode) {
  scaleMode = mode;
  MarkGeometryDirty();
}

void UISvg::SetPixelsPerUnit(float pixels) {
  pixelsPerUnit = pixels;
  MarkGeometryDirty();
}

void UISvg::SetSlices(SliceOffset offsets) {
  slices = offsets;
  MarkGeometryDirty();
}

void UISvg::SetUsertypeColor(uint8_t userType, std::optional<Color32> tint) {
  const auto stored = userTypeColors.find(userType);
  // Repeating a stored tint, or removing one that is not there, costs no rebuild.
  if (stored == userTypeColors.end() ? !tint : tint == stored->second) return;
  if (tint) {
    userTypeColors[userType] = *tint;
  } else {
    userTypeColors.erase(stored);
  }
  MarkGeometryDirty();
}

Shared<SVGMesh> UISvg::SvgMesh() {
  UpdateSvgMesh();
  return svgMesh;
}

int UISvg::SvgSubMeshCount() const { return graphic.IsValid() && svgMesh ? svgMesh->SubMeshCount() : 0; }

Ref<Mesh> UISvg::UpdateSvgMesh() {
  const auto id = graphic.ToResourceID(toleranceLevel, {}, false, false);
  // The same id is acquired again if its mesh has gone. An invalid id leaves the held mesh alone.
  if (id.IsValid() && !(id == cachedResourceId && svgMesh && svgMesh->Mesh())) {
    // The release needs the old id, so it comes before the new one is stored. If acquiring then
    // throws, `holdsUse` stays false and the old use is not released twice.
    ReleaseSvgMesh();
    cachedResourceId = id;
    try {
      svgMesh = SVGMeshResource::Instance().AcquireResource(id);
      holdsUse = true;
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
    }
  }
  return svgMesh && svgMesh->SubMeshCount() > 0 ? svgMesh->Mesh() : nullptr;
}

void UISvg::ReleaseSvgMesh() {
  if (std::exchange(holdsUse, false) && !IsVisualCopy && svgMesh->Mesh()) {
    SVGMeshResource::Instance().ReleaseResource(cachedResourceId);
  }
}

void UISvg::OnDestroyed() {
  // Reads both the id and the mesh, so it must run before they are reset.
  ReleaseSvgMesh();
  cachedResourceId.reset();
  svgMesh = nullptr;
  DestroyTintedMaterials();
}

Vec2 UISvg::ScaleFor(Vec2 svgSize) const {
  // A rectangle of 200 by 100 and a drawing of 4 by 4 give (50, 25): `Fit` takes 25 and leaves
  // room at the sides, `Fill` takes 50 and sticks out above and below.
  const Vec2 stretch = rect()->Size() / svgSize;
  switch (scaleMode) {
    case UISvgScaleMode::Stretch: return stretch;
    case UISvgScaleMode::Fit: return Vec2(std::min(stretch.x, stretch.y));
    case UISvgScaleMode::Fill: return Vec2(std::max(stretch.x, stretch.y));
    case UISvgScaleMode::Constant:
    case UISvgScaleMode::Sliced: return Vec2(pixelsPerUnit);
  }
  return Vec2(1);
}

void UISvg::FitRectToBounds() {
  if (const Ref<Mesh> mesh = UpdateSvgMesh()) {
    const Vec2 size = XY(mesh->LocalBounds().Size());
    // `Stretch` leaves the rectangle as it was. `Fit` trims it to the drawing's proportions, so
    // 200 by 100 becomes 100 by 100 for a square drawing.
    rect()->SetSize(size * ScaleFor(size));
  }
}

void UISvg::MatchSourcePivot() {
  if (const Ref<Mesh> mesh = UpdateSvgMesh())
    rect()->SetPivot(-XY(mesh->LocalBounds().Min()) / XY(mesh->LocalBounds().Size()));
}

void UISvg::CheckForChanges() {
  if (Tint != builtTint) MarkMaterialsDirty();
  if (const SVGToleranceLevel level = LevelForScreen(); level != toleranceLevel) {
    toleranceLevel = level;
    MarkGeometryDirty();
  }
}

SVGToleranceLevel UISvg::LevelForScreen() const {
  // Edges may stray `edgeError` pixels of the screen from their curves. Drawings that keep their art's own size, and
  // those of a canvas that cannot tell its pixels, are cut as everything else is.
  const Ref<Canvas> canvas = Canvas::Of(node());
  const Ref<Mesh> mesh = svgMesh ? svgMesh->Mesh() : nullptr;
  if (scaleMode == UISvgScaleMode::Constant || scaleMode == UISvgScaleMode::Sliced || !canvas || !mesh ||
      SvgSubMeshCount() == 0 || canvas->node()->WorldScale().y == 0)
    return SVGToleranceLevel::Default;
  const Vec2 size = XY(mesh->LocalBounds().Size());
  if (size.x <= 0 || size.y <= 0) return SVGToleranceLevel::Default;

  // Dividing by the canvas's world scale leaves the node's scale within the canvas, which the
  // scale factor turns into pixels.
  const Vec2 onScreen = ScaleFor(size) * glm::abs(XY(node()->WorldScale())) *
                        (canvas->ScaleFactor() / std::abs(canvas->node()->WorldScale().y));
  const float pixelsPerUnit = std::max(onScreen.x, onScreen.y);
  // Written this way round, the test also turns away NaN.
  if (!(pixelsPerUnit > 0)) return SVGToleranceLevel::Default;
  const float allowed = edgeError / pixelsPerUnit,
              finest = Kelo::SVGRuntime::GetToleranceForLevel(SVGToleranceLevel::Default);
  // The level in use is kept a little longer, so that a coarser cut that changes the drawing's bounds by a hair
  // cannot send it back and forth.
  const auto fits = [&](SVGToleranceLevel level, float factor) {
    // `Coarse4` is kept while the allowance is at least 4 times the finest tolerance, but entering
    // it from another level takes 4.2 times.
    return finest * factor * (level == toleranceLevel ? 1 : 1.05f) <= allowed;
  };
  if (fits(SVGToleranceLevel::Coarse8, 8)) return SVGToleranceLevel::Coarse8;
  if (fits(SVGToleranceLevel::Coarse4, 4)) return SVGToleranceLevel::Coarse4;
  if (fits(SVGToleranceLevel::Coarse2, 2)) return SVGToleranceLevel::Coarse2;
  return SVGToleranceLevel::Default;
}

void UISvg::RebuildGeometry() {
  const Ref<Mesh> mesh = UpdateSvgMesh();
  // Without a loaded mesh the last geometry stays. A loaded mesh with no submeshes goes on and
  // clears it.
  if (!mesh && !(svgMesh && svgMesh->Mesh())) return;
  Mesh& geometry = *Geometry();
  geometry.Clear();
  MarkMaterialsDirty();
  if (!mesh) return;  // A blank frame.

  geometry.SetVertices(PlacedVertices(*mesh));
  geometry.SetColors(TintedColors(*mesh));
  geometry.SetUvs(mesh->Uvs());
  geometry.SetSecondUvs(mesh->SecondUvs());
  for (int i = 0; i < DrawnSubMeshCount(); ++i) geometry.SetTriangles(mesh->Triangles(subMeshStartIndex + i), i);
}

List<Vec3> UISvg::PlacedVertices(const Mesh& mesh) const {
  const Rect area = rect()->LocalRect();
  const Vec2 size = XY(mesh.LocalBounds().Size()), centre = XY(mesh.LocalBounds().center);
  const Vec2 scale = ScaleFor(size), slicedSize = area.Size() / pixelsPerUnit, areaCentre = area.Center();
  List<Vec3> vertices = mesh.Vertices();
  for (Vec3& vertex : vertices) {
    float x = vertex.x - centre.x, y = vertex.y - centre.y;
    if (scaleMode == UISvgScaleMode::Sliced) {
      x = SlicedCoordinate(x, size.x, slicedSize.x, slices.Left, slices.Right);
      // `SlicedCoordinate` favours the margin at the low end, so y is negated on the way in and
      // out to make that the top one.
      y = -SlicedCoordinate(-y, size.y, slicedSize.y, slices.Top, slices.Bottom);
    }
    vertex = {areaCentre.x + x * scale.x, areaCentre.y + y * scale.y, 0};
  }
  return vertices;
}

List<Color32> UISvg::TintedColors(const Mesh& mesh) const {
  const List<Color32>& source = mesh.Colors();
  List<Color32> colors = source;
  for (int submesh = subMeshStartIndex; submesh < subMeshStartIndex + DrawnSubMeshCount(); ++submesh) {
    const uint8_t userType = svgMesh->UserTypes()[submesh];
    const auto userTint = userType == 0 ? userTypeColors.end() : userTypeColors.find(userType);
    const Color tint = userTint == userTypeColors.end() ? color : color * userTint->second;
    if (tint == Color::White()) continue;
    // Reads from `source`, because a vertex shared by several triangles comes up more than once
    // and would otherwise be tinted repeatedly.
    for (int vertex : mesh.Triangles(submesh)) colors[vertex] = tint * source[vertex];
  }
  return colors;
}

void UISvg::RebuildMaterials() {
  // Must run before `builtTint` changes, since that tells whether the old list holds copies.
  DestroyTintedMaterials();
  materials_.Clear();
  builtTint = Tint;
  for (int i = 0; i < DrawnSubMeshCount(); ++i) {
    Ref<Material> material =
        svgMesh->SubmeshHasGradient(subMeshStartIndex + i) ? SVGMesh::UIGradientMaterial() : SVGMesh::UIMaterial();
    if (Tint != Color::White()) {
      material = material->Copy();
      material->SetMainColor(Tint);
    }
    materials_.Add(material);
  }
}

void UISvg::DestroyTintedMaterials() {
  // With a white tint the list holds the shared materials, which other graphics may be using.
  if (builtTint == Color::White()) return;
  for (Ref<Material> material : materials_) Destroy(material);
}
