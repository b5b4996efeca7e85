#include "homedesigner/exterior/HomeDesignerDistrictController.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "persistence/VimoSerialization.h"

namespace HomeDesigner::Exterior {

std::filesystem::path HomeDesignerDistrictController::DefaultSaveFilePath() {
  return Files::DataFolder() / "home_designer" / "district.sav";
}

HomeDesignerDistrictController::HomeDesignerDistrictController(std::string districtID)
    : DistrictID(std::move(districtID)),
      addedHandler([this](Ref<HomeDesignerBuilding> building, int slot) { HandleBuildingAdded(building, slot); }),
      removedHandler([this](Ref<HomeDesignerBuilding> building, int slot) { HandleBuildingRemoved(building, slot); }) {
  saveFilePath = DefaultSaveFilePath();
  Load(saveFilePath);
}

HomeDesignerDistrictController::~HomeDesignerDistrictController() { RemoveListeners(model.get()); }

void HomeDesignerDistrictController::Load(const std::filesystem::path& path) {
  auto loaded = std::make_unique<HomeDesignerDistrictModel>();
  try {
    loaded->Load(path);
  } catch (const FileError& error) {
    Log::Error("The home designer's district file {} cannot be read: {}", path.string(), error.what());
  }
  SetModel(std::move(loaded));
}

void HomeDesignerDistrictController::SetModel(std::unique_ptr<HomeDesignerDistrictModel> newModel) {
  RemoveListeners(model.get());
  AddListeners(newModel.get());
  model = std::move(newModel);
}

void HomeDesignerDistrictController::AddListeners(HomeDesignerDistrictModel* target) {
  if (!target) return;
  target->OnBuildingAdded.Add(addedHandler);
  target->OnBuildingRemoved.Add(removedHandler);
}

void HomeDesignerDistrictController::RemoveListeners(HomeDesignerDistrictModel* target) {
  if (!target) return;
  target->OnBuildingAdded.Remove(addedHandler);
  target->OnBuildingRemoved.Remove(removedHandler);
}

void HomeDesignerDistrictController::SetMode(Mode newMode) {
  if (newMode == mode) return;
  mode = newMode;
  if (mode == Mode::Edit) HomeDesignerTrackingManager::EnteredExteriorEditMode();
  OnModeChanged.Raise(mode);
}

Ref<HomeDesignerBuilding> HomeDesignerDistrictController::GetBuilding(int slotIndex) const {
  return model ? model->GetBuilding(slotIndex) : Ref<HomeDesignerBuilding>();
}

bool HomeDesignerDistrictController::AddBuilding(Ref<HomeDesignerBuilding> building, int slotIndex) {
  if (!model || !building || model->GetBuilding(slotIndex)) return false;
  model->SetBuilding(slotIndex, building);
  Save(saveFilePath);
  SetMode(Mode::Normal);
  return true;
}

bool HomeDesignerDistrictController::RemoveBuilding(int slotIndex) {
  if (!model || !model->GetBuilding(slotIndex)) return false;
  model->SetBuilding(slotIndex, {});  // Which queues the resets of its places.
  // The places are reset on the disk before the district lets go of the house: else a kill between the two would
  // leave what was brought into them, a gift's thing too, in places that no one can enter. Until the reset is
  // written, the district's file keeps the house, which then stands as new.
  try {
    VimoSerialization::Instance()->FlushResetTasks();
  } catch (const FileError& error) {
    VimoSerialization::Instance()->TellOfFailedWrite(error);
    HomeDesignerTrackingManager::BuildingDeleted();
    return true;
  }
  Save(saveFilePath);
  HomeDesignerTrackingManager::BuildingDeleted();
  return true;
}

void HomeDesignerDistrictController::Save(const std::filesystem::path& path) const {
  if (!model) {
    Log::Warning("Cannot save home designer district to {}, missing model", path.string());
    return;
  }
  try {
    model->Save(path);
  } catch (const FileError& error) {
    // The last good file stays; the district in memory is kept, and the next change writes it whole.
    Log::Error("The home designer's district cannot be saved to {}: {}", path.string(), error.what());
  }
}

void HomeDesignerDistrictController::HandleBuildingAdded(Ref<HomeDesignerBuilding> building, int slotIndex) {
  OnBuildingAdded.Raise(building, slotIndex);
  HomeDesignerTrackingManager::BuildingBuilt(DistrictID, slotIndex, building->Name);
  Onboarding::SetHomeDesignerBuildingAsBuilt();
}

void HomeDesignerDistrictController::HandleBuildingRemoved(Ref<HomeDesignerBuilding> building, int slotIndex) {
  for (const std::string& title : building->Locations) {
    if (const Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(title)) VimoSerialization::QueueReset(scene);
  }
  OnBuildingRemoved.Raise(building, slotIndex);
}

}  // namespace HomeDesigner::Exterior
