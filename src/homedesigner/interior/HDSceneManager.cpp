#include "homedesigner/interior/HDSceneManager.h"

#include "behaviours/TemporaryFlyingObject.h"
#include "characters/Character.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HDSceneManager, Behaviour);

void HDSceneManager::OnCreate() {
  instance_ = this;
  TrashArea = Scenes::Find<HDTrashArea>();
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
