#pragma once

#include <string>

#include "engine/Engine.h"

class District;

/// Says which districts there are, and which of them stand on the map from the start.
class DistrictHub : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Vudiz/district_hub";

  /// The start districts for when a switch of remote configuration has this value.
  struct BoolRemoteConfigDistrictPack {
    std::string Key;
    bool Value = false;
    List<Ref<District>> Districts;
  };

  List<Ref<District>> Districts;  ///< From left to right.
  List<Ref<District>> StartDistricts;
  List<BoolRemoteConfigDistrictPack> alternativeStartDistricts;
  List<Ref<District>> AnimateOnFirstMapEntryDistricts;

  List<Ref<District>> GetUnlockedDistricts() const { return Districts; }
  const List<Ref<District>>& GetStartDistricts() const;
  bool IsDistrictStartDistrict(Ref<District> district) const { return GetStartDistricts().Contains(district); }
  bool ShouldDistrictAnimateOnFirstMapEntry(Ref<District> district) const {
    return AnimateOnFirstMapEntryDistricts.Contains(district);
  }
  Ref<District> GetDistrictOfLocation(const std::string& location) const;

  /// -1 when there is none.
  static int GetDistrictIndexWithName(std::string_view name, const List<Ref<District>>& districts);
  static Ref<District> GetDistrictWithName(std::string_view name, const List<Ref<District>>& districts);
};
