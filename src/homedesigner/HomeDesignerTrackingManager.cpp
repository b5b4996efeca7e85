/*
 * Turns actions in the home designer into analytics events, some sent by name alone and others
 * with parameters. The one state it keeps is the start time of a district focus. Beginning a focus
 * stores the time and subscribes to scene loading; ending it, by a direct call or by the next
 * loaded scene, sends the seconds, unsubscribes and sets the time back to −1.
 */
#include "homedesigner/HomeDesignerTrackingManager.h"

#include "engine/Engine.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "objects/Item.h"

namespace {

void TrackNameOnly(std::string_view name) {
  Kelo::ReachKit::Facade::TrackEventNameOnly(fmt::format("{}{}", PlaysetPlugin::WEXO_TRACKING_PREFIX, name),
                                             !PlaysetPlugin::HasCustomTrackingPrefix());
}

}  // namespace

// The interface is locked while a scene loads, so a focus begins as the map opens on the district, not after a scroll.
void HomeDesignerTrackingManager::BeginHDDistrictFocus() {
  if (!LoadingManager::LockGuiInteractions) return;
  _districtFocusStartTime = Time::Now();
  Scenes::Loaded.Add(&HomeDesignerTrackingManager::OnSceneLoadedWhileFocusedOnHDDistrict);
}

void HomeDesignerTrackingManager::OnSceneLoadedWhileFocusedOnHDDistrict(const std::string& /*scene*/) {
  EndHDDistrictFocus();
}

void HomeDesignerTrackingManager::EndHDDistrictFocus() {
  // A direct call and the scene handler can both end a focus; the later one finds −1 and sends
  // nothing.
  if (_districtFocusStartTime < 0) return;
  // The cast drops the fraction: 12.9 seconds are sent as 12.
  const auto seconds = static_cast<int32_t>(Time::Now() - _districtFocusStartTime);
  PlaysetPlugin::TrackWexoEvent("HD District In Focus", {{"Time", seconds}});
  Scenes::Loaded.Remove(&HomeDesignerTrackingManager::OnSceneLoadedWhileFocusedOnHDDistrict);
  _districtFocusStartTime = -1;
}

void HomeDesignerTrackingManager::BuildingBuilt(const std::string& districtName, int slotIndex,
                                                const std::string& buildingId) {
  PlaysetPlugin::TrackWexoEvent(
      "House Built", {{"Slot ID", fmt::format("{}_{}", districtName, slotIndex)}, {"Template ID", buildingId}});
}

void HomeDesignerTrackingManager::BuildingDeleted() { TrackNameOnly("House Deleted"); }

void HomeDesignerTrackingManager::EnteredExteriorEditMode() { TrackNameOnly("HD Edit Exterior Activated"); }

void HomeDesignerTrackingManager::BuildingTemplateSelectionOpened() { TrackNameOnly("Template Selection Viewed"); }

void HomeDesignerTrackingManager::AddedFurniture(CatalogCategory category, const std::string& furnitureId) {
  PlaysetPlugin::TrackWexoEvent("HD Furniture Added",
                                {{"Category", std::string(EnumName(category))}, {"Furniture ID", furnitureId}});
}

void HomeDesignerTrackingManager::FurnitureDeleted() { TrackNameOnly("HD Furniture Deleted"); }

void HomeDesignerTrackingManager::PlacedItemInHDScene(Ref<Item> item) {
  // Counts items with the sorting type `Base` alone, and leaves out those whose ID marks them as
  // instantiated by the home designer.
  if (!item || item->DepthSorting.SortingType != DepthSort::SortType::Base || item->MySaveState.MyID.IsHDInstantiated())
    return;
  std::string name = item->node()->Name;
  // Each pass cuts one marker, so "Lamp(Clone)(Clone)" is sent as "Lamp" and copies of copies
  // share one name.
  for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, std::string_view("(Clone)").size());
  PlaysetPlugin::TrackWexoEvent("Placed Item In HD Scene", {{"Item name", name}});
}
