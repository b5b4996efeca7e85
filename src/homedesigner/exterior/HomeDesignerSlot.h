#pragma once

#include "homedesigner/exterior/HomeDesignerDistrictController.h"

class GlobeDistrict;
class MapLocationSlot;

namespace HomeDesigner::Exterior {

class HomeDesignerSlotButton;

/// A numbered place for a house on the home designer's district. While the district is edited, an empty one shows
/// its ground and add button and a built one its remove button; otherwise an empty one shows its placeholder.
class HomeDesignerSlot : public Behaviour {
 public:
  Ref<HomeDesignerSlotButton> addButton, removeButton;
  Ref<Node> Ground;       ///< Under an empty slot while the district is edited.
  Ref<Node> PlaceHolder;  ///< On an empty slot otherwise.
  int SlotIndex = -1;     ///< The slot's key in the district file.

  /// Once, from the district's view, which owns `controller` and outlives the slot's use of it.
  void Init(HomeDesignerDistrictController& controller);
  /// When the view lets its controller go.
  void Release();
  bool CanAddBuilding() const;
  bool CanRemoveBuilding() const;
  bool IsOccupied() const;
  Ref<Node> BuildingInstance() const { return buildingInstance; }

  void HandleAddButtonTapped();
  void HandleRemoveButtonTapped();
  void OnRemove();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void SpawnBuilding(Ref<HomeDesignerBuilding> building);
  void RefreshButtonVisibility();
  void ShowOnMap(Ref<Node> object, bool shown);
  void HandleModeChanged(HomeDesignerDistrictController::Mode mode);
  void HandleBuildingAdded(Ref<HomeDesignerBuilding> building, int slotIndex);
  void HandleBuildingRemoved(Ref<HomeDesignerBuilding> building, int slotIndex);

  HomeDesignerDistrictController* controller = nullptr;
  Ref<MapLocationSlot> mapSlot;
  Ref<GlobeDistrict> globeDistrict;
  Ref<Node> buildingInstance;
};

}  // namespace HomeDesigner::Exterior
