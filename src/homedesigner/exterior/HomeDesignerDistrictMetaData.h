#pragma once

#include <set>
#include <string>

/// Which buildings the child has built at least once, and which are offered but not built yet.
class HomeDesignerDistrictMetaData {
 public:
  static constexpr const char* PLAYERPREFS_KEY = "home_designer_district_metadata";

  std::set<std::string> BuiltBuildings;
  std::set<std::string> NewBuildings;

  /// Empty sets when the preference is missing or cannot be read.
  static HomeDesignerDistrictMetaData GetGlobalMetaData();
  static void SaveMetaData(const HomeDesignerDistrictMetaData& metaData);
};
