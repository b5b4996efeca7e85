#include "homedesigner/interior/HDSceneManager.h"

#include "behaviours/TemporaryFlyingObject.h"
#include "characters/Character.h"
#include "creator/SidewalkController.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "homedesigner/interior/HDShowHideCharacters.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HDSceneManager, Behaviour, FloorCarpetsParent, SceneTopY, SceneWallsFloorSeparationY, SceneBottomY);

void HDSceneManager::OnCreate() {
  instance_ = this;
  TrashArea = Scenes::Find<HDTrashArea>();
}

bool HDSceneManager::RequestEditModeChangePermission(bool goingActive) const {
  return OnEditModeChanging.AllAgree(goingActive);
}

void HDSceneManager::SetEditMode(bool goingActive) {
  if (goingActive == isEditModeActive_) return;
  if (!RequestEditModeChangePermission(goingActive)) {
    OnEditModeChangeBlocked.Raise(goingActive);
    return;
  }
  isEditModeActive_ = goingActive;
  const Ref<Node> poof = ResourcePackageHomeDesigner::IsPresent()
                             ? ResourcePackageHomeDesigner::Instance()->Pfx_CharacterPoof
                             : Ref<Node>();
  HDShowHideCharacters::SetVisible(!goingActive, poof, false);
  OnEditModeChanged.Raise(isEditModeActive_);
  if (SidewalkController::Instance) SidewalkController::Instance->SetSidewalkState(false);
  if (ResourcePackageHomeDesigner::IsPresent() && ResourcePackageHomeDesigner::DidFinishLoading()) {
    const Ref<ResourcePackageHomeDesigner> sounds = ResourcePackageHomeDesigner::Instance();
    AudioManager::PlayClip(goingActive ? sounds->SFX_EnterEditMode : sounds->SFX_ExitEditMode);
  }
}

void HDSceneManager::TrashSmallItem(Ref<Item> item) {
  OnWillTrashItem(item->transform());
  item->Trashable.ThrowAway(TrashArea->TrashSpot);
}

void HDSceneManager::OnWillTrashItem(Ref<Node> object) {
  for (Ref<Character> character : Character::AllInScene) {
    if (!character->IsTopLevelCharacter(object)) continue;
    character->DepthSorting.DetachFromParentDepthSorter();
    character->ResetLimbAnimationsAndItemsInThem();
    CSTransform::SetY(character->transform(), Camera::Main()->ViewportToWorld({1, 1, 0}).y);
    character->FallOnEnableOnce = true;
  }
  TemporaryFlyingObject::ArcCopyToTrash(object, TrashArea->TrashSpot, /*flyTime=*/0.35f, /*heightOffset=*/5);
  Ref<AudioParams> sound = AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Trash);
  sound->Delay = 0.3f;
  AudioManager::Play(sound);
  TrashArea->KeepItOpenFor(0.5f);
}
