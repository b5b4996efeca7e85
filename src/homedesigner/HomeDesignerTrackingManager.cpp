#include "homedesigner/HomeDesignerTrackingManager.h"

#include "engine/Engine.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"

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
  if (_districtFocusStartTime < 0) return;
  const auto seconds = static_cast<int32_t>(Time::Now() - _districtFocusStartTime);
  PlaysetPlugin::TrackWexoEvent("HD District In Focus", {{"Time", seconds}});
  Scenes::Loaded.Remove(&HomeDesignerTrackingManager::OnSceneLoadedWhileFocusedOnHDDistrict);
  _districtFocusStartTime = -1;
}
