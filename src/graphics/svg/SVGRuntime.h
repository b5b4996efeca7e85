#pragma once

#include "graphics/svg/SVGHardwareSettings.h"
#include "svgruntime/KeloSVGRuntime.h"

/// The game's side of the vector runtime: which bundle is in which slot, and how finely drawings are cut.
namespace Kelo::SVGRuntime {

/// Gives a bundle's slot, or -1 when it has none.
using GetBundleSlotCallback = int (*)(std::string_view bundleName);

// Set by `SvgMeshInterface::SetUpBundleSlotDelegate`. The count is fixed by the first load.
extern GetBundleSlotCallback GetBundleSlot;
extern int BundleSlotCount;

/// -1 without a rule.
int SlotOf(std::string_view bundleName);

/// Reads the bundle from the package, unless its slot holds it already.
void LoadBundle(const std::string& bundleName);
/// Reads the bundle from the package in any case. A file that can't be read is logged, and the slot keeps what it had.
void LoadBundleAndroid(const std::string& bundleName);
/// Puts a bundle file's bytes in its slot, unless that holds a bundle of this name already.
void LoadBundleFromBuffer(const std::string& bundleName, std::span<const uint8_t> file);
void UnloadBundleInSlot(int slotIndex);
/// Every slot that holds a bundle is emptied.
void UnloadAllBundles();
void LoadGradientInfo();

/// The bundle must be loaded. The result is read with the functions at the end.
bool ConvertToMeshFromBundle(const std::string& bundleName, uint32_t filenameCRC32, SVGToleranceLevel toleranceLevel);

Ref<SVGHardwareSettings> HardwareSettings();
const SVGHardwareSettings::Setting& SelectedHardwareSetting();
float ZOffset();
float GetToleranceForLevel(SVGToleranceLevel level);

inline constexpr auto& NumberOfVertices = KeloSVGRuntime_NumberOfVertices;
inline constexpr auto& NumberOfTriangles = KeloSVGRuntime_NumberOfTriangles;
inline constexpr auto& NumberOfShapes = KeloSVGRuntime_NumberOfShapes;
inline constexpr auto& NumberOfOutlineVertices = KeloSVGRuntime_NumberOfOutlineVertices;
inline constexpr auto& NumberOfOutlineTriangles = KeloSVGRuntime_NumberOfOutlineTriangles;
inline constexpr auto& GetVerticesAndTriangles = KeloSVGRuntime_GetVerticesAndTriangles;
inline constexpr auto& GetVertexColors = KeloSVGRuntime_GetVertexColors;
inline constexpr auto& GetShapeUserTypes = KeloSVGRuntime_GetShapeUserTypes;
inline constexpr auto& GetShapeIndices = KeloSVGRuntime_GetShapeIndices;
inline constexpr auto& GetGradientData = KeloSVGRuntime_GetGradientData;
inline constexpr auto& GetOutlineVerticesAndTrianglesAndNormals =
    KeloSVGRuntime_GetOutlineVerticesAndTrianglesAndNormals;
inline constexpr auto& CalculateLinearUV = KeloSVGRuntime_CalculateLinearUV;
inline constexpr auto& CalculateRadialUV = KeloSVGRuntime_CalculateRadialUV;

}  // namespace Kelo::SVGRuntime
