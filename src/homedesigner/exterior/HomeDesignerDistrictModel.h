#pragma once

/// The buildings that the child has put on the home designer's district.
class HomeDesignerDistrictModel {
 public:
  /// Once at launch: indexes the buildings that can be chosen.
  static void InitializeBuildingLookup();
};
