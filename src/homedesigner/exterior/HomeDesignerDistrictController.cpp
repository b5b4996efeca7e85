#include "homedesigner/exterior/HomeDesignerDistrictController.h"

#include <map>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

namespace HomeDesigner::Exterior {

namespace {

/// What the disk did not take, by file: it is what the district holds, and the next save with room writes it.
std::map<std::filesystem::path, std::string>& Unwritten() {
  static std::map<std::filesystem::path, std::string> files;
  return files;
}

}  // namespace

void HomeDesignerDistrictController::WriteUnwritten() {
  std::map<std::filesystem::path, std::string>& unwritten = Unwritten();
  for (auto file = unwritten.begin(); file != unwritten.end();) {
    Files::WriteAtomically(file->first, file->second);  // A failure keeps this and the rest for the next save.
    Log::Info("The home designer's district is saved to {} again", file->first.string());
    file = unwritten.erase(file);
  }
}

void HomeDesignerDistrictController::ForgetUnwritten() { Unwritten().clear(); }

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
  if (const auto unwritten = Unwritten().find(path); unwritten != Unwritten().end()) {
    // Newer than the file, which the disk did not let it replace.
    loaded->Read(unwritten->second, path.string());
    SetModel(std::move(loaded));
    return;
  }
  bool damaged = false;
  try {
    damaged = !loaded->Load(path);
  } catch (const FileError& error) {
    // The disk failed, which says nothing against the file: it stays as it is.
    Log::Error("The home designer's district file {} cannot be read: {}", path.string(), error.what());
  }
  SetModel(std::move(loaded));
  if (!damaged) return;
  // Kept aside whole for whoever would mend it, and replaced by what could be read of it.
  try {
    StateIO::SetAside({path});
  } catch (const FileError& error) {
    Log::Error("The home designer's district file {} cannot be set aside: {}", path.string(), error.what());
    return;  // Nothing may take its place then.
  }
  if (!model->Buildings().empty()) Save(path);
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
    Unwritten().erase(path);
  } catch (const FileError& error) {
    // The last good file stays. The district is kept in memory, and the next save that finds room writes it.
    const bool told = Unwritten().contains(path);
    Unwritten()[path] = HomeDesignerDistrictModel::Encode(model->Buildings());
    if (!told) Log::Error("The home designer's district cannot be saved to {}: {}", path.string(), error.what());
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
