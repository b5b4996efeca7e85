#pragma once

// The vector runtime. It keeps bundles in numbered slots and converts one
// drawing at a time into the current mesh data, which the caller then reads
// into arrays of its own. It keeps no pointer to the caller's memory, and
// writes no further than an array's end. Main thread only.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

#include "svgruntime/Bundle.h"

void KeloSVGRuntime_CreateBundleSlots(int slotCount);
void KeloSVGRuntime_LoadBundleToSlotFromBuffer(int slot, std::span<const uint8_t> bundleFile);
/// Keeps `read`, and reads with it the index of the bundle of `size` bytes now and each drawing as it is converted.
/// False, with the slot as it was, when the index cannot be read.
bool KeloSVGRuntime_LoadBundleToSlotFromReader(int slot, svg::Bundle::Reader read, uint64_t size);
/// A file that can't be read leaves the slot empty.
void KeloSVGRuntime_LoadBundleToSlot(int slot, const char* path);
void KeloSVGRuntime_UnloadBundleInSlot(int slot);
void KeloSVGRuntime_LoadGradientInfo(std::span<const uint8_t> gradientTable);
/// Forgets the slots, the gradient table and the current data.
void KeloSVGRuntime_FreeContext();

/// Edges stray from the true curves by about `tolerance` world units at most.
/// Each shape lies `zOffset` nearer than the one before, and the stack is
/// centred on z = 0. Fails, leaving the current data empty, for a drawing that
/// is missing, damaged, or over 65000 vertices, 65000 triangles or 4000 shapes.
bool KeloSVGRuntime_ConvertToMeshFromBundle(int slot, uint32_t filenameCRC32, float tolerance, float zOffset);

int KeloSVGRuntime_NumberOfVertices();
int KeloSVGRuntime_NumberOfTriangles();
int KeloSVGRuntime_NumberOfShapes();
int KeloSVGRuntime_NumberOfOutlineVertices();
int KeloSVGRuntime_NumberOfOutlineTriangles();

void KeloSVGRuntime_GetVerticesAndTriangles(std::span<glm::vec3> vertices, std::span<int32_t> indices);
/// Four bytes a vertex: R, G, B, A.
void KeloSVGRuntime_GetVertexColors(std::span<std::byte> colors);
void KeloSVGRuntime_GetShapeUserTypes(std::span<uint8_t> userTypes);
void KeloSVGRuntime_GetShapeIndices(std::span<int32_t> firstVertices, std::span<int32_t> firstIndexPositions);
/// For each shape a hash, a letter ('s' solid, 'l' linear, 'r' radial; upper
/// case when translucent) and six floats.
void KeloSVGRuntime_GetGradientData(std::span<uint32_t> hashes, std::span<uint8_t> types, std::span<float> parameters);
void KeloSVGRuntime_GetOutlineVerticesAndTrianglesAndNormals(std::span<glm::vec3> vertices, std::span<int32_t> indices,
                                                             std::span<glm::vec3> normals);

/// Gives the vertices from `first` up to `end` the UV (place along the
/// gradient, 0) and the offset (texture row, 0).
void KeloSVGRuntime_CalculateLinearUV(int first, int end, std::span<const glm::vec3> vertices, std::span<glm::vec2> uvs,
                                      std::span<glm::vec2> uvOffsets, uint32_t hash, glm::vec2 start, float length,
                                      glm::vec2 direction);
/// Gives them a UV whose length is the place along the gradient, and the offset
/// (texture row, 1).
void KeloSVGRuntime_CalculateRadialUV(int first, int end, std::span<const glm::vec3> vertices, std::span<glm::vec2> uvs,
                                      std::span<glm::vec2> uvOffsets, uint32_t hash, glm::vec2 start,
                                      glm::vec4 toUnitCircle);
