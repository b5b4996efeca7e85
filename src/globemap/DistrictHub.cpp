/*
 * Finds districts by location or by name, and lets remote configuration swap the list of start
 * districts.
 */
#include "globemap/DistrictHub.h"

#include "globemap/Building.h"
#include "globemap/District.h"
#include "online/config/RemoteConfigManager.h"

DESCRIBE(DistrictHub::BoolRemoteConfigDistrictPack, void, Key, Value, Districts);
DESCRIBE(DistrictHub, Asset, Districts, StartDistricts, alternativeStartDistricts, AnimateOnFirstMapEntryDistricts);

const List<Ref<District>>& DistrictHub::GetStartDistricts() const {
  for (const BoolRemoteConfigDistrictPack& pack : alternativeStartDistricts) {
    bool value = false;
    // The first pack whose switch is available and equal to its value wins, so the order of the
    // packs matters. A switch that can't be read never matches, not even a pack that asks for
    // false.
    if (RemoteConfigManager::I()->TryGetValue(pack.Key, value) && value == pack.Value) return pack.Districts;
  }
  return StartDistricts;
}

Ref<District> DistrictHub::GetDistrictOfLocation(const std::string& location) const {
  for (Ref<District> district : Districts) {
    for (Ref<Building> building : district->DefaultBuildings) {
      // Slots may be empty, hence the check. Where two districts hold the location, the one
      // further left is returned.
      if (building && building->Locations.Contains(location)) return district;
    }
  }
  return {};
}

int DistrictHub::GetDistrictIndexWithName(std::string_view name, const List<Ref<District>>& districts) {
  return districts.FindIndex([&](Ref<District> district) { return district->Name == name; });
}

Ref<District> DistrictHub::GetDistrictWithName(std::string_view name, const List<Ref<District>>& districts) {
  int index = GetDistrictIndexWithName(name, districts);
  return index >= 0 ? districts[index] : nullptr;
}
