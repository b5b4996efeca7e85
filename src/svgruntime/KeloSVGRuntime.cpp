/*
 * Keeps a single context behind free functions. A bundle is loaded into a slot, a drawing is found
 * there by its hash and converted into the context's mesh, and the Get functions copy that mesh
 * out piece by piece. Each conversion replaces the mesh, so counts and copies describe the last
 * one only. The UV functions don't use the mesh: they work on vertices that the caller passes in,
 * with the gradient table for the row.
 */
#include "svgruntime/KeloSVGRuntime.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "svgruntime/Bundle.h"
#include "svgruntime/GradientTable.h"
#include "svgruntime/MeshData.h"

namespace {

struct RuntimeContext {
  std::vector<svg::Bundle> slots;
  svg::GradientTable gradients;
  svg::Tessellator tessellator;
  svg::MeshData mesh;
  float zOffset = 0;

  // Null for a number outside the slots, which the loading functions and the conversion check
  // before use.
  svg::Bundle* Slot(int slot) { return slot >= 0 && slot < std::ssize(slots) ? &slots[slot] : nullptr; }

  // With three shapes and a zOffset of 0.1 the depths are 0.1, 0 and -0.1. Call it only while
  // there are shapes: the size is unsigned, so 0 - 1 would wrap round.
  float DepthOfShape(size_t shape) const {
    return (static_cast<float>(mesh.shapes.size() - 1) / 2 - static_cast<float>(shape)) * zOffset;
  }
};

// The context is built at the first call and lives until the program ends; freeing it only resets
// what it holds.
RuntimeContext& Context() {
  static RuntimeContext context;
  return context;
}

/// Fills a caller's array from its start, and drops what doesn't fit.
template <class T>
class ArrayWriter {
 public:
  explicit ArrayWriter(std::span<T> array) : array(array) {}

  void Add(const T& value) {
    if (next < array.size()) array[next++] = value;
  }

 private:
  std::span<T> array;
  size_t next = 0;
};

// Copies as many as the shorter side has, so a short array may end in the middle of a triangle.
void CopyIndices(const svg::Triangles& triangles, std::span<int32_t> indices) {
  std::copy_n(triangles.indices.begin(), std::min(triangles.indices.size(), indices.size()), indices.begin());
}

// Relies on the order of PaintKind: Radial is 2, so a translucent radial paint takes the third
// letter of "SLR", 'R'.
uint8_t TypeLetter(const svg::Paint& paint) {
  return (paint.translucent ? "SLR" : "slr")[static_cast<int>(paint.kind)];
}

template <class ToUV>
void FillGradientUVs(int first, int end, std::span<const glm::vec3> vertices, std::span<glm::vec2> uvs,
                     std::span<glm::vec2> uvOffsets, glm::vec2 offset, ToUV toUV) {
  // The range is cut to the shortest array and to 0: from -2 to 10, with arrays of 6, 8 and 8, it
  // fills 0 to 5.
  end = std::min(end, static_cast<int>(std::min({vertices.size(), uvs.size(), uvOffsets.size()})));
  for (int i = std::max(first, 0); i < end; ++i) {
    uvs[i] = toUV(glm::vec2(vertices[i]));
    uvOffsets[i] = offset;
  }
}

}  // namespace

// Bundles loaded before are dropped, and a negative count gives no slots.
void KeloSVGRuntime_CreateBundleSlots(int slotCount) { Context().slots.assign(std::max(slotCount, 0), {}); }

void KeloSVGRuntime_LoadBundleToSlotFromBuffer(int slot, std::span<const uint8_t> bundleFile) {
  if (svg::Bundle* bundle = Context().Slot(slot)) *bundle = svg::Bundle(bundleFile);
}

bool KeloSVGRuntime_LoadBundleToSlotFromReader(int slot, svg::Bundle::Reader read, uint64_t size) {
  svg::Bundle* bundle = Context().Slot(slot);
  if (!bundle) return false;
  svg::Bundle loaded(std::move(read), size);
  // Checked before the slot is touched, so the bundle that was there stays in use when the new one
  // fails.
  if (!loaded.IndexWasRead()) return false;
  *bundle = std::move(loaded);
  return true;
}

void KeloSVGRuntime_LoadBundleToSlot(int slot, const char* path) {
  std::ifstream file(path, std::ios::binary);
  // A file that didn't open gives no characters, so the buffer is simply empty.
  KeloSVGRuntime_LoadBundleToSlotFromBuffer(slot, svg::Bytes(std::istreambuf_iterator<char>(file), {}));
}

void KeloSVGRuntime_UnloadBundleInSlot(int slot) { KeloSVGRuntime_LoadBundleToSlotFromBuffer(slot, {}); }

void KeloSVGRuntime_LoadGradientInfo(std::span<const uint8_t> gradientTable) {
  Context().gradients = svg::GradientTable(gradientTable);
}

// The tessellator is replaced too. No slots are left, so they must be created again before a
// bundle can be loaded.
void KeloSVGRuntime_FreeContext() { Context() = {}; }

bool KeloSVGRuntime_ConvertToMeshFromBundle(int slot, uint32_t filenameCRC32, float tolerance, float zOffset) {
  RuntimeContext& context = Context();
  // Emptied first, so that no failure below leaves the mesh of the drawing before.
  context.mesh = {};
  // The mesh is flat; the offset is kept until the vertices are copied out.
  context.zOffset = zOffset;
  const svg::Bundle* bundle = context.Slot(slot);
  const auto drawing = bundle ? bundle->Find(filenameCRC32) : std::nullopt;
  auto mesh = drawing ? svg::MeshData::From(*drawing, tolerance, context.tessellator) : std::nullopt;
  if (mesh) context.mesh = std::move(*mesh);
  // An optional that was moved from still counts as holding a value, so this is right after the
  // move above.
  return mesh.has_value();
}

int KeloSVGRuntime_NumberOfVertices() { return static_cast<int>(Context().mesh.triangles.vertices.size()); }
int KeloSVGRuntime_NumberOfTriangles() { return static_cast<int>(Context().mesh.triangles.indices.size() / 3); }
int KeloSVGRuntime_NumberOfShapes() { return static_cast<int>(Context().mesh.shapes.size()); }
int KeloSVGRuntime_NumberOfOutlineVertices() { return static_cast<int>(Context().mesh.outline.vertices.size()); }
int KeloSVGRuntime_NumberOfOutlineTriangles() { return static_cast<int>(Context().mesh.outline.indices.size() / 3); }

// Goes shape by shape because the depth belongs to the shape. The indices count over the whole
// mesh, so they are copied unchanged.
void KeloSVGRuntime_GetVerticesAndTriangles(std::span<glm::vec3> vertices, std::span<int32_t> indices) {
  const svg::MeshData& mesh = Context().mesh;
  ArrayWriter writer(vertices);
  for (size_t s = 0; s < mesh.shapes.size(); ++s) {
    const float z = Context().DepthOfShape(s);
    for (size_t i = mesh.shapes[s].firstVertex; i < mesh.shapes[s].endVertex; ++i) {
      writer.Add(glm::vec3(mesh.triangles.vertices[i], z));
    }
  }
  CopyIndices(mesh.triangles, indices);
}

void KeloSVGRuntime_GetVertexColors(std::span<std::byte> colors) {
  ArrayWriter writer(colors);
  for (const auto& shape : Context().mesh.shapes) {
    for (size_t i = shape.firstVertex; i < shape.endVertex; ++i) {
      for (uint8_t channel : shape.paint.color) writer.Add(std::byte{channel});
    }
  }
}

void KeloSVGRuntime_GetShapeUserTypes(std::span<uint8_t> userTypes) {
  ArrayWriter writer(userTypes);
  for (const auto& shape : Context().mesh.shapes) writer.Add(shape.userType);
}

// Only the starts are given: a shape ends where the next begins, and the last one at the mesh's
// totals.
void KeloSVGRuntime_GetShapeIndices(std::span<int32_t> firstVertices, std::span<int32_t> firstIndexPositions) {
  ArrayWriter vertexWriter(firstVertices), indexWriter(firstIndexPositions);
  for (const auto& shape : Context().mesh.shapes) {
    vertexWriter.Add(static_cast<int32_t>(shape.firstVertex));
    indexWriter.Add(static_cast<int32_t>(shape.firstIndex));
  }
}

// Solid shapes get entries as well, so that place n is shape n in each array, with its parameters
// from 6n on.
void KeloSVGRuntime_GetGradientData(std::span<uint32_t> hashes, std::span<uint8_t> types, std::span<float> parameters) {
  ArrayWriter hashWriter(hashes);
  ArrayWriter typeWriter(types);
  ArrayWriter parameterWriter(parameters);
  for (const auto& shape : Context().mesh.shapes) {
    hashWriter.Add(shape.paint.gradientHash);
    typeWriter.Add(TypeLetter(shape.paint));
    for (float parameter : shape.paint.parameters) parameterWriter.Add(parameter);
  }
}

// There is one normal for each vertex, in the same order. The outline lies at z = 0 whatever the
// zOffset.
void KeloSVGRuntime_GetOutlineVerticesAndTrianglesAndNormals(std::span<glm::vec3> vertices, std::span<int32_t> indices,
                                                             std::span<glm::vec3> normals) {
  const svg::MeshData& mesh = Context().mesh;
  ArrayWriter vertexWriter(vertices), normalWriter(normals);
  for (glm::vec2 vertex : mesh.outline.vertices) vertexWriter.Add(glm::vec3(vertex, 0));
  for (glm::vec2 normal : mesh.outlineNormals) normalWriter.Add(glm::vec3(normal, 0));
  CopyIndices(mesh.outline, indices);
}

void KeloSVGRuntime_CalculateLinearUV(int first, int end, std::span<const glm::vec3> vertices, std::span<glm::vec2> uvs,
                                      std::span<glm::vec2> uvOffsets, uint32_t hash, glm::vec2 start, float length,
                                      glm::vec2 direction) {
  FillGradientUVs(first, end, vertices, uvs, uvOffsets, {Context().gradients.Offset(hash), 0}, [&](glm::vec2 at) {
    // With start (1, 0), direction (1, 0) and length 4, a vertex at (3, 5) gets 2 / 4 = 0.5. The
    // direction must have length 1 for this. A gradient without length would divide by zero, so it
    // takes 1 everywhere.
    return glm::vec2(length > 0 ? glm::dot(at - start, direction) / length : 1, 0);
  });
}

void KeloSVGRuntime_CalculateRadialUV(int first, int end, std::span<const glm::vec3> vertices, std::span<glm::vec2> uvs,
                                      std::span<glm::vec2> uvOffsets, uint32_t hash, glm::vec2 start,
                                      glm::vec4 toUnitCircle) {
  // glm takes the values column by column, as the paint stores them. (0.5, 0, 0, 0.25) fits radii
  // 2 and 4: a vertex at (1, 2) from the centre gets (0.5, 0.5).
  const glm::mat2 matrix(toUnitCircle.x, toUnitCircle.y, toUnitCircle.z, toUnitCircle.w);
  FillGradientUVs(first, end, vertices, uvs, uvOffsets, {Context().gradients.Offset(hash), 1},
                  [&](glm::vec2 at) { return matrix * (at - start); });
}
