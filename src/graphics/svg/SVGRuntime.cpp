#include "graphics/svg/SVGRuntime.h"

#include "engine/storage/Files.h"

namespace Kelo::SVGRuntime {
namespace {

constexpr int kSelectedHardware = 1;

/// The name of the bundle in each slot; empty for an empty slot.
List<std::string>& BundleSlots() {
  static List<std::string> names = [] {
    KeloSVGRuntime_CreateBundleSlots(BundleSlotCount);
    return List<std::string>(BundleSlotCount);
  }();
  return names;
}

bool NeedsLoading(const std::string& bundleName) {
  const int slot = SlotOf(bundleName);
  return BundleSlots().HasIndex(slot) && BundleSlots()[slot] != bundleName;
}

std::span<const uint8_t> BytesOfFile(const std::string& file) {
  return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

}  // namespace

GetBundleSlotCallback GetBundleSlot = nullptr;
int BundleSlotCount = 1;

int SlotOf(std::string_view bundleName) { return GetBundleSlot ? GetBundleSlot(bundleName) : -1; }

void LoadBundle(const std::string& bundleName) {
  if (NeedsLoading(bundleName)) LoadBundleAndroid(bundleName);
}

void LoadBundleAndroid(const std::string& bundleName) {
  const std::string path = fmt::format("assets/{}.svgbundle", bundleName);
  // Read as its drawings are asked for, not whole: a bundle holds every drawing of its places, and a place shows few.
  std::shared_ptr<FileStream> file;
  uint64_t size = 0;
  try {
    if ((file = Files::OpenPackage(path))) size = file->Length();
  } catch (const FileError&) {
    file = nullptr;
  }
  if (!file) {
    Log::Error("Could not read {}", path);
    return;
  }
  if (!NeedsLoading(bundleName)) return;
  auto read = [file](uint64_t offset, std::span<uint8_t> into) {
    try {
      return file->ReadAt(offset, {reinterpret_cast<char*>(into.data()), into.size()}) == into.size();
    } catch (const FileError& error) {
      Log::Error("{}", error.what());
      return false;
    }
  };
  // One whose index cannot be read is not taken as loaded: the slot keeps what it held, and it is tried again.
  if (!KeloSVGRuntime_LoadBundleToSlotFromReader(SlotOf(bundleName), read, size)) {
    Log::Error("Could not read {}", path);
    return;
  }
  BundleSlots()[SlotOf(bundleName)] = bundleName;
}

void LoadBundleFromBuffer(const std::string& bundleName, std::span<const uint8_t> file) {
  if (!NeedsLoading(bundleName)) return;
  KeloSVGRuntime_LoadBundleToSlotFromBuffer(SlotOf(bundleName), file);
  BundleSlots()[SlotOf(bundleName)] = bundleName;
}

void UnloadBundleInSlot(int slotIndex) {
  BundleSlots()[slotIndex].clear();
  KeloSVGRuntime_UnloadBundleInSlot(slotIndex);
}

void UnloadAllBundles() {
  for (int slot = 0; slot < BundleSlots().Count(); ++slot) {
    if (!BundleSlots()[slot].empty()) UnloadBundleInSlot(slot);
  }
}

void LoadGradientInfo() {
  if (const std::optional<std::string> file = Files::ReadPackage("assets/Gradients/gradient_info")) {
    KeloSVGRuntime_LoadGradientInfo(BytesOfFile(*file));
  } else {
    Log::Warning("gradient_info file not found!");
  }
}

bool ConvertToMeshFromBundle(const std::string& bundleName, uint32_t filenameCRC32, SVGToleranceLevel toleranceLevel) {
  return KeloSVGRuntime_ConvertToMeshFromBundle(SlotOf(bundleName), filenameCRC32, GetToleranceForLevel(toleranceLevel),
                                                ZOffset());
}

Ref<SVGHardwareSettings> HardwareSettings() {
  // Drawings ask for it in every frame: it is kept until the asset store forgets what it read of the package.
  static Ref<SVGHardwareSettings> settings;
  static uint64_t loadedAfter = 0;
  if (!settings || loadedAfter != Assets::TimesForgotten()) {
    settings = Assets::Load<SVGHardwareSettings>("SVGHardwareSettings");
    loadedAfter = Assets::TimesForgotten();
  }
  return settings;
}

const SVGHardwareSettings::Setting& SelectedHardwareSetting() {
  return HardwareSettings()->hardware[kSelectedHardware];
}

float ZOffset() { return HardwareSettings()->zOffset; }

float GetToleranceForLevel(SVGToleranceLevel level) { return SelectedHardwareSetting().GetToleranceForLevel(level); }

}  // namespace Kelo::SVGRuntime
