/*
 * Keeps the record of built and new buildings behind the map's edit button and shows the prompt
 * while any new one is left. The offered entries fill the set of new names, and building one moves
 * its name to the built set and saves the record.
 */
#include "homedesigner/exterior/EditDistrictButton.h"

#include "globemap/GlobeMapDistrictManager.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"

DESCRIBE(EditDistrictButton, GlobeMapUIBaseButton, mapManager, newBuildingAvailablePrompt);

void EditDistrictButton::OnCreate() {
  metaData = HomeDesignerDistrictMetaData::GetGlobalMetaData();
  GlobeMapUIBaseButton::OnCreate();
  if (!isShown) {
    isShown = true;
    Hide(true);  // It starts hidden, with nothing to show from.
  }
}

void EditDistrictButton::Action() {
  if (mapManager) mapManager->RequestEditMode();
}

void EditDistrictButton::SetNewBuildingAvailablePromptBasedOnEntries(
    const List<BuildingTemplateLibrary::Entry>& entries) {
  std::set<std::string> offered;
  for (const BuildingTemplateLibrary::Entry& entry : entries) {
    if (!entry.building) continue;
    const std::string& name = entry.building->Name;
    offered.insert(name);
    // With A and B offered, A built before and C left over as new, the new names become B alone: A
    // is skipped here and C is dropped below.
    if (!metaData.BuiltBuildings.contains(name)) metaData.NewBuildings.insert(name);
  }
  std::erase_if(metaData.NewBuildings, [&](const std::string& name) { return !offered.contains(name); });
  ShowPrompt();
}

void EditDistrictButton::RegisterBuildingBuilt(Ref<AbstractBuilding> building) {
  if (!building) return;
  // This class never takes a name out again, so a building once built does not return as new.
  metaData.BuiltBuildings.insert(building->Name);
  metaData.NewBuildings.erase(building->Name);
  HomeDesignerDistrictMetaData::SaveMetaData(metaData);
  ShowPrompt();
}

void EditDistrictButton::ShowPrompt() const {
  if (newBuildingAvailablePrompt) newBuildingAvailablePrompt->SetActive(!metaData.NewBuildings.empty());
}
