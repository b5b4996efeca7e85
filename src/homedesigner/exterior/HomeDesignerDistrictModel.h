#pragma once

#include <optional>

#include "engine/Engine.h"

class HomeDesignerBuilding;

namespace HomeDesigner::Exterior {

/// The buildings that the child has put on the home designer's district.
class HomeDesignerDistrictModel {
 public:
  /// Once at launch: indexes the buildings that can be chosen.
  static void InitializeBuildingLookup();

 private:
  static inline std::optional<Table<std::string, Ref<HomeDesignerBuilding>>> buildingLookup_;  ///< By name.
};

}  // namespace HomeDesigner::Exterior
