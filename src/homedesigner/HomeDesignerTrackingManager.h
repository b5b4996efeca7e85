#pragma once

#include <string>

#include "engine/Engine.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"

class Item;

/// Sends the home designer's analytics events.
class HomeDesignerTrackingManager {
 public:
  /// Starts timing how long the editable district stays in view, when the map has just started on it.
  static void BeginHDDistrictFocus();
  static void EndHDDistrictFocus();
  static void BuildingBuilt(const std::string& districtName, int slotIndex, const std::string& buildingId);
  static void BuildingDeleted();
  static void EnteredExteriorEditMode();
  static void BuildingTemplateSelectionOpened();
  static void AddedFurniture(CatalogCategory category, const std::string& furnitureId);
  static void FurnitureDeleted();
  /// A thing the child let go of in a house, told by its name; furniture of the house is not.
  static void PlacedItemInHDScene(Ref<Item> item);

 private:
  static void OnSceneLoadedWhileFocusedOnHDDistrict(const std::string& scene);

  static inline float _districtFocusStartTime = -1;  ///< Engine time; −1 while no focus runs.
};
