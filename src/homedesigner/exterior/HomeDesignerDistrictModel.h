#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/Engine.h"

class HomeDesignerBuilding;

namespace HomeDesigner::Exterior {

/// The buildings that the child has put on the home designer's district, by slot, with the file that keeps them.
class HomeDesignerDistrictModel {
 public:
  using BuildingEventHandler = Action<Ref<HomeDesignerBuilding>, int>;
  /// A slot and the name of its building, as the district file holds them.
  struct StoredEntry {
    int slot = 0;
    std::string name;
  };

  static constexpr int32_t BINARY_VERSION = 0;

  Event<Ref<HomeDesignerBuilding>, int> OnBuildingAdded;    ///< After a building was put into a slot.
  Event<Ref<HomeDesignerBuilding>, int> OnBuildingRemoved;  ///< After a building left a slot.

  /// Once at launch: indexes the buildings that can be chosen.
  static void InitializeBuildingLookup();
  /// As at the end of a launch: the next launch indexes the buildings afresh.
  static void ForgetBuildingLookup() { buildingLookup_.reset(); }
  /// None for a name that no building of the hub carries.
  static Ref<HomeDesignerBuilding> FindBuilding(const std::string& name);

  Ref<HomeDesignerBuilding> GetBuilding(int slotIndex) const;
  /// Puts, replaces or clears (with none). A replacement raises the removal before the addition.
  void SetBuilding(int slotIndex, Ref<HomeDesignerBuilding> building);
  const std::map<int, Ref<HomeDesignerBuilding>>& Buildings() const { return buildings; }

  /// Written beside the old file and renamed over it. Throws `FileError`.
  void Save(const std::filesystem::path& path) const;
  /// Nothing changes when there is no file. Unknown buildings are skipped with a warning, and a damaged file keeps
  /// the entries read before the damage, is logged, and gives false. Throws `FileError`.
  bool Load(const std::filesystem::path& path);
  /// The same for the bytes of a file, which `where` names in the log.
  bool Read(std::string_view bytes, const std::string& where);

  static std::string Encode(const std::map<int, Ref<HomeDesignerBuilding>>& buildings);
  /// The entries in order, as far as they can be read; false for damage: a version other than 0, bytes that end
  /// before the count of entries has been read, a name longer than what is left, or one that makes no sense (empty,
  /// not UTF-8, or with control characters).
  static bool Decode(std::string_view bytes, List<StoredEntry>& entries);

 private:
  std::map<int, Ref<HomeDesignerBuilding>> buildings;  ///< Only occupied slots.

  static inline std::optional<Table<std::string, Ref<HomeDesignerBuilding>>> buildingLookup_;  ///< By name.
};

}  // namespace HomeDesigner::Exterior
