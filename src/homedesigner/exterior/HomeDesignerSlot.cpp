/*
 * Shows one slot of the district on the map and turns taps on its two buttons into changes of the
 * district. A tap opens a window, whose answer goes to the controller; the controller changes its
 * model and raises events, and the handlers here spawn the building or show the placeholder, then
 * refresh the buttons. Init must come before any of this, and Release before the controller dies.
 * Events reach every slot, so each handler for a building first compares the slot index.
 */
#include "homedesigner/exterior/HomeDesignerSlot.h"

#include "behaviours/Squash.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageMap.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapUI.h"
#include "globemap/MapAnimationManager.h"
#include "globemap/MapLocationButton.h"
#include "globemap/MapLocationSlot.h"
#include "globemap/SkewableMapObject.h"
#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "homedesigner/exterior/HomeDesignerSlotButton.h"
#include "presentation/sound/AudioManager.h"

namespace HomeDesigner::Exterior {

DESCRIBE(HomeDesignerSlot, Behaviour, addButton, removeButton, Ground, PlaceHolder, SlotIndex);

namespace {

constexpr float kButtonDelayPerSlot = 0.1f;     ///< Seconds, so that the buttons pop up one after another.
constexpr float kParticlesBehindNearPlane = 4;  ///< In front of the whole map.

void PlaySlotButtonClip() {
  if (ResourcePackageMap::IsPresent() && ResourcePackageMap::Instance()->HomeDesignerSlotButtonPress) {
    AudioManager::Play(AudioParams::Create(ResourcePackageMap::Instance()->HomeDesignerSlotButtonPress));
  }
}

}  // namespace

void HomeDesignerSlot::OnCreate() {
  mapSlot = GetComponent<MapLocationSlot>();
  globeDistrict = GetComponentInParent<GlobeDistrict>();
}

void HomeDesignerSlot::Init(HomeDesignerDistrictController& districtController) {
  controller = &districtController;
  controller->OnModeChanged.Add(this, &HomeDesignerSlot::HandleModeChanged);
  controller->OnBuildingAdded.Add(this, &HomeDesignerSlot::HandleBuildingAdded);
  controller->OnBuildingRemoved.Add(this, &HomeDesignerSlot::HandleBuildingRemoved);
  if (addButton) {
    addButton->OnTapped.Add(this, &HomeDesignerSlot::HandleAddButtonTapped);
    // A new controller is in normal mode, in which neither button may be used, so both start
    // hidden.
    if (!CanAddBuilding()) addButton->Hide(true);
  }
  if (removeButton) {
    removeButton->OnTapped.Add(this, &HomeDesignerSlot::HandleRemoveButtonTapped);
    if (!CanRemoveBuilding()) removeButton->Hide(true);
  }
}

// The handlers are not removed here: the view destroys the controller, with its events, right
// after this. OnDestroyed then finds null and leaves the dead controller alone.
void HomeDesignerSlot::Release() { controller = nullptr; }

void HomeDesignerSlot::OnDestroyed() {
  if (!controller) return;
  // Reached when the slot goes before its controller, whose events live on and must lose these
  // handlers.
  controller->OnModeChanged.Remove(this, &HomeDesignerSlot::HandleModeChanged);
  controller->OnBuildingAdded.Remove(this, &HomeDesignerSlot::HandleBuildingAdded);
  controller->OnBuildingRemoved.Remove(this, &HomeDesignerSlot::HandleBuildingRemoved);
}

void HomeDesignerSlot::OnFirstFrame() {
  if (Ground) Ground->SetActive(false);
  // Buildings read from the file raise no added event, so they are spawned here, without the
  // animation that a newly built one gets.
  if (const Ref<HomeDesignerBuilding> building = controller ? controller->GetBuilding(SlotIndex) : nullptr) {
    SpawnBuilding(building);
  }
}

bool HomeDesignerSlot::IsOccupied() const { return controller && controller->GetBuilding(SlotIndex); }

bool HomeDesignerSlot::CanAddBuilding() const {
  return controller && controller->GetMode() == HomeDesignerDistrictController::Mode::Edit && !IsOccupied();
}

bool HomeDesignerSlot::CanRemoveBuilding() const {
  return controller && controller->GetMode() == HomeDesignerDistrictController::Mode::Edit && IsOccupied();
}

void HomeDesignerSlot::ShowOnMap(Ref<Node> object, bool shown) {
  if (!object) return;
  object->SetActive(shown);
  if (!shown) return;
  for (const Ref<SkewableMapObject>& skewed : object->GetComponentsInChildren<SkewableMapObject>()) {
    skewed->OverrideShaderUpdate(false, false, true);
  }
}

void HomeDesignerSlot::SpawnBuilding(Ref<HomeDesignerBuilding> building) {
  if (Ground) Ground->SetActive(false);
  if (PlaceHolder) PlaceHolder->SetActive(false);
  const Ref<Node> original = building->BuildingTemplateReference.GetTemplate();
  if (!original) throw ContentError(fmt::format("{} has no template on the map", building->Name));
  buildingInstance = Instantiate(original);
  if (mapSlot) {
    mapSlot->Place(buildingInstance);
  } else {
    // Without a map slot the building hangs directly under this node.
    buildingInstance->SetParent(node(), Keep::LocalPose);
  }
  BuildingTemplateSelectionUI::RegisterBuildingBuilt(building->Name);
  if (globeDistrict)
    globeDistrict->AddSquashes(buildingInstance->GetComponentsInChildren<Squash>(Search::IncludeInactive));
  // The search takes in inactive buttons too, so that those switched on later already know their
  // district.
  for (const Ref<MapLocationButton>& button :
       buildingInstance->GetComponentsInChildren<MapLocationButton>(Search::IncludeInactive)) {
    button->Init(globeDistrict);
  }
}

void HomeDesignerSlot::RefreshButtonVisibility() {
  // Slot 3 waits 0.3 seconds, slot 0 not at all. Only showing is staggered; hiding passes no
  // delay.
  const float delay = static_cast<float>(SlotIndex) * kButtonDelayPerSlot;
  if (CanAddBuilding()) {
    if (addButton) addButton->Show(delay, false);
    ShowOnMap(Ground, true);
  } else {
    if (Ground) Ground->SetActive(false);
    if (addButton) addButton->Hide(false);
  }
  // Comes after the add button and the ground, which have to be refreshed even when there is no
  // remove button.
  if (!removeButton) return;
  if (CanRemoveBuilding()) {
    removeButton->Show(delay, false);
  } else {
    removeButton->Hide(false);
  }
}

void HomeDesignerSlot::HandleModeChanged(HomeDesignerDistrictController::Mode mode) {
  RefreshButtonVisibility();
  // Looks for a spawned building's map button below this node instead of asking the controller.
  const bool anyBuilding = static_cast<bool>(GetComponentInChildren<MapLocationButton>());
  if (PlaceHolder) PlaceHolder->SetActive(mode == HomeDesignerDistrictController::Mode::Normal && !anyBuilding);
}

void HomeDesignerSlot::HandleBuildingAdded(Ref<HomeDesignerBuilding> building, int slotIndex) {
  if (slotIndex != SlotIndex) return;
  SpawnBuilding(building);
  if (const Ref<MapAnimationManager> animations = MapAnimationManager::Instance()) {
    animations->QueueBuildingAnimation(mapSlot, globeDistrict);
  }
  // AddBuilding raises this event before it returns to normal mode, so in edit mode the remove
  // button is shown here first. The mode change that follows hides it again.
  RefreshButtonVisibility();
}

void HomeDesignerSlot::HandleBuildingRemoved(Ref<HomeDesignerBuilding> building, int slotIndex) {
  if (slotIndex != SlotIndex) return;
  ShowOnMap(PlaceHolder, true);
  // The spawned node still stands at this point; OnRemove destroys it once the controller has
  // returned.
  BuildingTemplateSelectionUI::RegisterBuildingDestroyed(building->Name);
  if (ResourcePackageMap::IsPresent() && ResourcePackageMap::Instance()->BuildingDestroyParticles) {
    const Ref<Node> where = removeButton ? removeButton->node() : node();
    const Ref<Node> puff =
        Instantiate(ResourcePackageMap::Instance()->BuildingDestroyParticles->node(), where->Position());
    const Ref<Camera> camera = Camera::Main();
    // Puts the puff just in front of the camera's near plane: a camera at z -10 with a near plane
    // of 0.3 gives -10 + 0.3 + 4 = -5.7.
    CSTransform::SetLocalZ(puff, camera->transform()->Position().z + camera->Near + kParticlesBehindNearPlane);
  }
  // The model has already let go of the building, so in edit mode the slot counts as free and
  // offers its add button again.
  RefreshButtonVisibility();
}

void HomeDesignerSlot::HandleAddButtonTapped() {
  PlaySlotButtonClip();
  const Ref<GlobeMapUI> ui = Scenes::Find<GlobeMapUI>();
  if (!ui) return;
  // The choice may come after the slot has gone, so the callback holds a Ref and checks it, along
  // with the controller and the building, before adding. AddBuilding itself refuses a slot that is
  // taken.
  ui->OpenBuildingTemplateSelection([slot = Ref<HomeDesignerSlot>(this)](Ref<HomeDesignerBuilding> building) {
    if (building && slot && slot->controller) slot->controller->AddBuilding(building, slot->SlotIndex);
  });
}

void HomeDesignerSlot::HandleRemoveButtonTapped() {
  PlaySlotButtonClip();
  const Ref<GlobeMapUI> ui = Scenes::Find<GlobeMapUI>();
  if (!ui || !controller) return;
  ui->OpenDeleteBuildingConfirmWindow(controller->GetBuilding(SlotIndex), Action<>(this, &HomeDesignerSlot::OnRemove));
}

void HomeDesignerSlot::OnRemove() {
  if (controller) controller->RemoveBuilding(SlotIndex);
  // Runs even without a controller. Clearing the ref afterwards keeps a second call from
  // destroying the same node again.
  if (buildingInstance) Destroy(buildingInstance);
  buildingInstance = {};
}

}  // namespace HomeDesigner::Exterior
