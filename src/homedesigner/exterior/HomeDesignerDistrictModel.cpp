/*
 * Holds the district's buildings by slot, tells listeners of changes, and turns the slots into
 * bytes and back. Load passes a file's bytes to Read, which decodes them into slots and names and
 * looks each name up in a table shared by all models. InitializeBuildingLookup must have filled
 * that table first, or every stored building counts as unknown. Read fills the slots without
 * raising events; only SetBuilding raises them.
 */
#include "homedesigner/exterior/HomeDesignerDistrictModel.h"

#include "engine/storage/Files.h"
#include "frame/DataAssetHub.h"
#include "frame/DataAssetUtils.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"

namespace HomeDesigner::Exterior {

namespace {

constexpr const char* kBuildingHubPath = "Data/Vudiz/HomeDesignerBuildingHub";
constexpr int kMaxSlots = 255;    ///< The file counts entries and numbers slots in single bytes.
// Five groups of 7 bits hold 35 bits, while four would hold only 28.
constexpr int kLengthGroups = 5;  ///< A name's length fits 32 bits, so more groups than these mean damage.

// Writes seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02. A length of 0 still writes one byte.
void AppendLength(std::string& bytes, size_t length) {
  do {
    uint8_t group = length & 0x7f;
    length >>= 7;
    if (length) group |= 0x80;
    bytes.push_back(static_cast<char>(group));
  } while (length);
}

/// Non-empty UTF-8 without control characters.
bool IsSensibleName(std::string_view name) {
  if (name.empty()) return false;
  for (size_t at = 0; at < name.size();) {
    const auto first = static_cast<uint8_t>(name[at]);
    // The first byte gives the length of the character: 0xC3 starts one of two bytes. A
    // continuation byte in first place gives 0 and is refused below.
    const int length = first < 0x80                    ? 1
                       : first >= 0xc2 && first < 0xe0 ? 2
                       : first >= 0xe0 && first < 0xf0 ? 3
                       : first >= 0xf0 && first < 0xf5 ? 4
                                                       : 0;
    // The length is checked against the end here, before the loop reads the following bytes.
    if (!length || at + length > name.size() || first < 0x20 || first == 0x7f) return false;
    for (int i = 1; i < length; ++i) {
      if ((static_cast<uint8_t>(name[at + i]) & 0xc0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

/// Reads from the front of `bytes`, and tells whether it could.
class DistrictReader {
 public:
  explicit DistrictReader(std::string_view bytes) : rest_(bytes) {}

  bool Skip(size_t count) {
    if (rest_.size() < count) return false;
    rest_.remove_prefix(count);
    return true;
  }

  bool Byte(uint8_t& value) {
    if (rest_.empty()) return false;
    value = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return true;
  }

  /// A name that no build writes, such as one of control characters or not of UTF-8, makes no sense.
  bool Text(std::string& text) {
    uint64_t length = 0;
    for (int group = 0;; ++group) {
      uint8_t byte = 0;
      // A sixth group is refused before its byte is taken, which also keeps the shift below at 28
      // or less.
      if (group == kLengthGroups || !Byte(byte)) return false;
      // Undoes AppendLength: 0xAC 0x02 gives 44 + (2 << 7) = 300.
      length |= static_cast<uint64_t>(byte & 0x7f) << (7 * group);
      if (!(byte & 0x80)) break;
    }
    // Must come before the cut: substr would quietly shorten the name, and remove_prefix may not
    // go past the end.
    if (length > rest_.size()) return false;
    text.assign(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return IsSensibleName(text);
  }

 private:
  // Only a view, so the bytes must outlive the reader.
  std::string_view rest_;
};

}  // namespace

void HomeDesignerDistrictModel::InitializeBuildingLookup() {
  if (buildingLookup_) {
    Log::Error("HomeDesignerBuildingModel.buildingLookup has already been initialized");
    return;
  }
  buildingLookup_.emplace();
  for (Ref<Asset> item :
       DataAssetUtils::GetDataAssetFromResourcePath<Kelo::Hub::DataAssetHub>(kBuildingHubPath)->items) {
    if (auto building = item.As<HomeDesignerBuilding>()) buildingLookup_->Set(building->Name, building);
  }
}

Ref<HomeDesignerBuilding> HomeDesignerDistrictModel::FindBuilding(const std::string& name) {
  // Before the lookup is filled, or after it is forgotten, no name is found.
  if (!buildingLookup_) return {};
  const Ref<HomeDesignerBuilding>* building = buildingLookup_->Find(name);
  return building ? *building : Ref<HomeDesignerBuilding>();
}

Ref<HomeDesignerBuilding> HomeDesignerDistrictModel::GetBuilding(int slotIndex) const {
  const auto found = buildings.find(slotIndex);
  return found == buildings.end() ? Ref<HomeDesignerBuilding>() : found->second;
}

void HomeDesignerDistrictModel::SetBuilding(int slotIndex, Ref<HomeDesignerBuilding> building) {
  // Taken before the map changes, since the removal event still has to name the building that
  // left.
  const Ref<HomeDesignerBuilding> previous = GetBuilding(slotIndex);
  if (building == previous) return;
  if (building) {
    buildings[slotIndex] = building;
  } else {
    buildings.erase(slotIndex);
  }
  // Raised after the map has changed, so a handler that asks for the slot sees its new state; the
  // slots' buttons depend on this.
  if (previous) OnBuildingRemoved.Raise(previous, slotIndex);
  if (building) OnBuildingAdded.Raise(building, slotIndex);
}

std::string HomeDesignerDistrictModel::Encode(const std::map<int, Ref<HomeDesignerBuilding>>& buildings) {
  std::string bytes(4, '\0');  // The version, 0, little-endian.
  static_assert(BINARY_VERSION == 0);
  // The same cap ends the loop below, so count and entries agree: of 300 buildings, the 255 with
  // the lowest slot numbers are written.
  bytes.push_back(static_cast<char>(std::min<size_t>(buildings.size(), kMaxSlots)));
  int written = 0;
  for (const auto& [slot, building] : buildings) {
    if (written++ == kMaxSlots) break;
    bytes.push_back(static_cast<char>(slot));
    AppendLength(bytes, building->Name.size());
    bytes += building->Name;
  }
  return bytes;
}

bool HomeDesignerDistrictModel::Decode(std::string_view bytes, List<StoredEntry>& entries) {
  DistrictReader reader(bytes);
  uint8_t count = 0;
  // Every build writes the version 0, so another is no version at all.
  if (bytes.size() < sizeof(int32_t) || bytes.substr(0, sizeof(int32_t)) != std::string_view("\0\0\0\0", 4) ||
      !reader.Skip(sizeof(int32_t)) || !reader.Byte(count))
    return false;
  for (int i = 0; i < count; ++i) {
    uint8_t slot = 0;
    std::string name;
    // Entries read before the damage stay in the list, and Read puts them into the district.
    if (!reader.Byte(slot) || !reader.Text(name)) return false;
    entries.Add({slot, std::move(name)});
  }
  return true;
}

void HomeDesignerDistrictModel::Save(const std::filesystem::path& path) const {
  Files::WriteAtomically(path, Encode(buildings));
}

bool HomeDesignerDistrictModel::Load(const std::filesystem::path& path) {
  // A missing file is not damage: with false, the controller would try to set it aside.
  if (!Files::Disk().Exists(path)) return true;
  return Read(Files::Read(path), path.string());
}

bool HomeDesignerDistrictModel::Read(std::string_view bytes, const std::string& where) {
  buildings.clear();
  List<StoredEntry> entries;
  const bool sound = Decode(bytes, entries);
  if (!sound) {
    Log::Error("The home designer's district file {} is damaged after {} buildings; they are kept", where,
               entries.Count());
  }
  for (const StoredEntry& entry : entries) {
    if (const Ref<HomeDesignerBuilding> building = FindBuilding(entry.name)) {
      // If a slot comes twice in the file, the later known building wins.
      buildings[entry.slot] = building;
    } else {
      Log::Warning("Trying to load unknown building: {}", entry.name);
    }
  }
  return sound;
}

}  // namespace HomeDesigner::Exterior
