/*
 * Turns one drawing of a bundle into a mesh, a material for each submesh and, for some drawings,
 * an outline mesh. The constructor loads what is shared, has `SVGRuntime` convert the drawing, and
 * then reads the result out in order: vertices and colours, shapes, gradient coordinates,
 * submeshes, outline. The runtime's getters name no drawing, and the read-out buffers are shared
 * by all builds. One build must therefore be read out to its end before the next conversion
 * starts.
 */
#include "graphics/svg/SVGMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "graphics/svg/SVGRuntime.h"
#include "graphics/svg/Submeshes.h"

namespace Kelo {
namespace {

constexpr int kMaxSvgTriangles = 65000;
constexpr int kMaxSvgShapes = 4000;
// The parameters of shape `s` start at 6 * s. The first two are the gradient's start point; the
// meaning of the others depends on whether it is linear or radial.
constexpr int GRADIENT_PARAMETER_COUNT = 6;

struct SvgMaterials {
  Ref<Material> byKind[2][2][2];  ///< Gradient, transparent, masked.
  Ref<Material> ui, uiGradient;
} svgMaterials;
bool globalsLoaded = false;

/// What the runtime writes into, for one build at a time.
struct SvgReadOutBuffers {
  std::array<int32_t, 3 * kMaxSvgTriangles> triangles;
  // One entry more than there can be shapes, for the end marker that `ReadOutShapes` writes after
  // the last one.
  std::array<int32_t, kMaxSvgShapes + 1> firstVertices, firstIndices;
  std::array<uint8_t, kMaxSvgShapes> userTypes, gradientTypes;
  std::array<uint32_t, kMaxSvgShapes> gradientHashes;
  std::array<float, GRADIENT_PARAMETER_COUNT * kMaxSvgShapes> gradientParameters;
} svgReadOut;

template <class T>
std::span<T> SpanOf(List<T>& list) {
  return {list.data(), list.size()};
}

// The triangles must already be in `svgReadOut`, since they are not fetched here. The shapes only
// hold spans into `vertices` and the shared buffers, so they may not outlive the vertices or be
// used after another build begins.
std::vector<SVGShape> ReadOutShapes(std::span<const Vec3> vertices) {
  auto& [triangles, firstVertices, firstIndices, userTypes, types, hashes, parameters] = svgReadOut;
  SVGRuntime::GetShapeUserTypes(userTypes);
  SVGRuntime::GetShapeIndices(firstVertices, firstIndices);
  SVGRuntime::GetGradientData(hashes, types, parameters);
  const int count = SVGRuntime::NumberOfShapes();
  // The end markers let the last shape be measured like the others. With first vertices 0 and 4
  // and 10 vertices in all, the spans are 4 and 6 long.
  firstVertices[count] = static_cast<int32_t>(vertices.size());
  firstIndices[count] = 3 * SVGRuntime::NumberOfTriangles();

  std::vector<SVGShape> shapes(count);
  for (int s = 0; s < count; ++s) {
    shapes[s] = {
        .vertices = vertices.subspan(firstVertices[s], firstVertices[s + 1] - firstVertices[s]),
        .indices = std::span(triangles).subspan(firstIndices[s], firstIndices[s + 1] - firstIndices[s]),
        .firstVertex = firstVertices[s],
        .userType = userTypes[s],
        .typeLetter = types[s],
        .gradientHash = hashes[s],
        .gradientParameters = std::span(parameters).subspan(GRADIENT_PARAMETER_COUNT * s, GRADIENT_PARAMETER_COUNT),
    };
  }
  return shapes;
}

void SetupGradientUVs(Mesh& mesh, std::span<const Vec3> vertices, std::span<const SVGShape> shapes) {
  // A drawing of solid shapes alone gets no texture coordinates. A single gradient is enough to
  // give both channels to the whole mesh, as they hold one entry for each vertex.
  if (std::ranges::all_of(shapes, &SVGShape::IsSolid)) return;
  List<Vec2> uvs(mesh.VertexCount()), offsets(mesh.VertexCount());
  for (const SVGShape& shape : shapes) {
    const std::span<const float> p = shape.gradientParameters;
    const int end = shape.firstVertex + static_cast<int>(shape.vertices.size());
    const Vec2 start(p[0], p[1]);
    if (shape.IsRadial()) {
      SVGRuntime::CalculateRadialUV(shape.firstVertex, end, vertices, SpanOf(uvs), SpanOf(offsets), shape.gradientHash,
                                    start, Vec4(p[2], p[3], p[4], p[5]));
    } else if (!shape.IsSolid()) {
      // The third and fourth parameters are the end point. From (1, 1) to (4, 5) the length is 5
      // and the direction (0.6, 0.8).
      const Vec2 along = Vec2(p[2], p[3]) - start;
      SVGRuntime::CalculateLinearUV(shape.firstVertex, end, vertices, SpanOf(uvs), SpanOf(offsets), shape.gradientHash,
                                    start, Length(along), Normalized(along));
    }
  }
  mesh.SetUvs(std::move(uvs));
  mesh.SetSecondUvs(std::move(offsets));
}

// Joins the indices of a submesh's shapes in their order. Nothing is added to them, so they must
// count from the first vertex of the mesh and not of the shape. The length is summed first, so
// that the list is allocated once.
List<int> JoinedTriangles(const SubmeshData& submesh) {
  size_t length = 0;
  for (const SVGShape* shape : submesh) length += shape->indices.size();
  List<int> triangles(static_cast<int>(length));
  int* next = triangles.data();
  for (const SVGShape* shape : submesh) next = std::copy_n(shape->indices.data(), shape->indices.size(), next);
  return triangles;
}

}  // namespace

void SVGMesh::GlobalInit() {
  if (std::exchange(globalsLoaded, true)) return;
  for (bool gradient : {false, true}) {
    for (bool transparent : {false, true}) {
      for (bool masked : {false, true}) {
        // The name follows the three flags: a gradient that is transparent and not masked loads
        // "Materials/svg_gradient_transparent".
        svgMaterials.byKind[gradient][transparent][masked] =
            Assets::Load<Material>(fmt::format("Materials/svg_{}{}{}", gradient ? "gradient" : "vertex",
                                               transparent ? "_transparent" : "", masked ? "_masked" : ""));
      }
    }
  }
  svgMaterials.ui = Assets::Load<Material>("Materials/svg_ui");
  svgMaterials.uiGradient = Assets::Load<Material>("Materials/svg_ui_gradient");
  // This has to follow the loading above, because the texture is set on the materials found in the
  // table.
  SetGradientTexture(Assets::Load<Texture>("Gradients/gradients"));
  SVGRuntime::LoadGradientInfo();
}

void SVGMesh::ForgetGlobals() {
  globalsLoaded = false;
  svgMaterials = {};
  SVGRuntime::UnloadAllBundles();
}

void SVGMesh::SetGradientTexture(Ref<Texture> gradients) {
  if (gradients) gradients->Filter = TextureFilter::Smooth;  // Smaller levels would mix the rows.
  // This is the gradient half of the table, each array holding the unmasked and then the masked
  // material. Null entries are passed over, so a texture given before `GlobalInit` reaches none of
  // them, and `GlobalInit` then sets its own.
  const auto& [opaque, transparent] = svgMaterials.byKind[true];
  for (Ref<Material> material : {opaque[0], opaque[1], transparent[0], transparent[1], svgMaterials.uiGradient}) {
    if (material) material->SetMainTexture(gradients);
  }
}

Ref<Material> SVGMesh::GetCorrectMaterial(bool hasGradient, bool isTransparent, bool isMasked) {
  return svgMaterials.byKind[hasGradient][isTransparent][isMasked];
}

Ref<Material> SVGMesh::UIMaterial() { return svgMaterials.ui; }

Ref<Material> SVGMesh::UIGradientMaterial() { return svgMaterials.uiGradient; }

SVGMesh::SVGMesh(const std::string& bundleName, uint32_t filename32, SVGToleranceLevel toleranceLevel, bool isMasked,
                 Ref<Material> materialOverride, bool allowSubmeshInterweaving)
    : m_filename32(filename32), m_isMasked(isMasked), m_materialOverride(materialOverride) {
  GlobalInit();
  SVGRuntime::LoadBundle(bundleName);
  CreateMeshFromSVG(bundleName, toleranceLevel, allowSubmeshInterweaving);
}

void SVGMesh::CreateMeshFromSVG(const std::string& bundleName, SVGToleranceLevel toleranceLevel,
                                bool allowSubmeshInterweaving) {
  // The conversion comes before any mesh is created, so a throw here leaves none behind.
  if (!SVGRuntime::ConvertToMeshFromBundle(bundleName, m_filename32, toleranceLevel)) {
    throw ContentError(fmt::format("Error! -1- Failed to create mesh! ({0}_{1:08x} : {1}) ", bundleName, m_filename32));
  }
  m_mesh = Assets::Create<engine::Mesh>();
  m_mesh->SetSubmeshCount(0);
  // An empty drawing is logged but doesn't throw. Its mesh stays without submeshes and its
  // material list empty, so callers must cope with both.
  if (SVGRuntime::NumberOfShapes() == 0) {
    Log::Error("Error! -2- Mesh is empty! ({}_{:08x})", bundleName, m_filename32);
    return;
  }

  List<Vec3> vertices(SVGRuntime::NumberOfVertices());
  List<Color32> colors(vertices.Count());
  SVGRuntime::GetVerticesAndTriangles(SpanOf(vertices), svgReadOut.triangles);
  SVGRuntime::GetVertexColors(std::as_writable_bytes(SpanOf(colors)));
  m_mesh->SetVertices(std::move(vertices));
  m_mesh->SetColors(std::move(colors));
  SetupMaterialsAndTriangles(allowSubmeshInterweaving);
  SetupOutline();
}

void SVGMesh::SetupMaterialsAndTriangles(bool allowSubmeshInterweaving) {
  // The vertices were moved into the mesh, so they are read from there. They must not be set again
  // while the shapes are in use.
  const std::span<const Vec3> vertices(m_mesh->Vertices().data(), m_mesh->Vertices().size());
  const std::vector<SVGShape> shapes = ReadOutShapes(vertices);
  SetupGradientUVs(*m_mesh, vertices, shapes);

  for (const SubmeshData& submesh : SetupSubmeshes(shapes, allowSubmeshInterweaving)) {
    // The first shape speaks for its group: its gradient, translucency and user type are taken for
    // the whole submesh.
    const SVGShape& first = *submesh.front();
    const bool hasGradient = !first.IsSolid();
    const Ref<Material> material =
        m_materialOverride ? m_materialOverride : GetCorrectMaterial(hasGradient, first.IsTranslucent(), m_isMasked);
    if (hasGradient && !material) Log::Error("Found null gradient material for ({:08x})", m_filename32);

    // Before the `Add` below, the count is this submesh's index: 0 for the first, 1 for the
    // second. The three lists grow together, so one index finds the same submesh in each.
    m_mesh->SetTriangles(JoinedTriangles(submesh), m_materials.Count());
    m_materials.Add(material);
    m_userType.Add(first.userType);
    submeshGradientStatuses.Add(hasGradient);
  }
}

void SVGMesh::SetupOutline() {
  const int vertexCount = SVGRuntime::NumberOfOutlineVertices();
  // Without an outline `m_outlineMesh` stays null, and that is what `OutlineMesh` then returns.
  if (vertexCount == 0) return;
  List<Vec3> vertices(vertexCount), normals(vertexCount);
  List<int> triangles(3 * SVGRuntime::NumberOfOutlineTriangles());
  SVGRuntime::GetOutlineVerticesAndTrianglesAndNormals(SpanOf(vertices), SpanOf(triangles), SpanOf(normals));
  m_outlineMesh = Assets::Create<engine::Mesh>();
  m_outlineMesh->SetVertices(std::move(vertices));
  m_outlineMesh->SetNormals(std::move(normals));
  m_outlineMesh->SetTriangles(std::move(triangles));
}

int SVGMesh::SubMeshCount() const { return m_mesh ? m_mesh->SubmeshCount() : 0; }

void SVGMesh::Unload() {
  // A zero name marks the drawing as unloaded, so a second call does nothing. Whoever still shares
  // this object finds no mesh in it afterwards, and `SubMeshCount` gives 0.
  if (std::exchange(m_filename32, 0) == 0) return;
  m_materials.Clear();
  DestroyNow(std::exchange(m_mesh, nullptr));
  DestroyNow(std::exchange(m_outlineMesh, nullptr));
}

}  // namespace Kelo
