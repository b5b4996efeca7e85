#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"

#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

namespace HomeDesigner::Exterior {

DESCRIBE(BuildingTemplateSelectionUI, Behaviour, BuildButton, AlreadyBuiltIcon, onOpen, onClose, cancelAudio);
DESCRIBE_METHODS(BuildingTemplateSelectionUI, Cancel);

void BuildingTemplateSelectionUI::OnCreate() { instance = Ref<BuildingTemplateSelectionUI>(this); }

void BuildingTemplateSelectionUI::OnDestroyed() {
  if (instance == Ref<BuildingTemplateSelectionUI>(this)) instance = {};
}

void BuildingTemplateSelectionUI::Init(List<BuildingTemplateLibrary::Entry> entries) {
  items = std::move(entries);
  focusedIndex = 0;
}

const BuildingTemplateLibrary::Entry* BuildingTemplateSelectionUI::FocusedEntry() const {
  return items.HasIndex(focusedIndex) ? &items[focusedIndex] : nullptr;
}

void BuildingTemplateSelectionUI::Open(Selection callback) {
  onSelectedBuilding = std::move(callback);
  onOpen.Raise();
  SetTargetButtonFor(FocusedEntry());
}

void BuildingTemplateSelectionUI::Close() {
  onSelectedBuilding = {};
  onClose.Raise();
}

void BuildingTemplateSelectionUI::Cancel() {
  if (!onSelectedBuilding) return;
  if (cancelAudio.Clip || !cancelAudio.AudioClipPath.empty()) {
    if (Ref<AudioParams> request = AudioParams::CreateForEmitter(node(), cancelAudio)) AudioManager::Play(request);
  }
  const Selection answer = onSelectedBuilding;
  answer({});
  Close();
}

void BuildingTemplateSelectionUI::SetTargetButtonFor(const BuildingTemplateLibrary::Entry* entry) {
  const bool built = entry && entry->building && builtBuildings.Contains(entry->building->Name);
  if (BuildButton) BuildButton->SetActive(!built);
  if (AlreadyBuiltIcon) AlreadyBuiltIcon->SetActive(built);
}

void BuildingTemplateSelectionUI::RegisterBuildingBuilt(const std::string& buildingName) {
  if (instance) instance->builtBuildings.Add(buildingName);
}

void BuildingTemplateSelectionUI::RegisterBuildingDestroyed(const std::string& buildingName) {
  if (instance) instance->builtBuildings.Remove(buildingName);
}

}  // namespace HomeDesigner::Exterior
