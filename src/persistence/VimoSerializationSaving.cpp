#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/SideWalkCharacterFloor.h"
#include "engine/render/Camera.h"
#include "frame/LoadVudizHandler.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDShowHideCharacters.h"
#include "online/gifts/GiftSerializationManager.h"
#include "persistence/Diagnostics.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/SceneFile.h"
#include "persistence/StateIO.h"
#include "persistence/UniqueIDcounter.h"
#include "persistence/VimoSerialization.h"

namespace {

void AllowSavingAgain() {
  for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>(Search::IncludeInactive)) {
    const Shared<SaveRecord>& record = container->MySICC();
    if (!record || !VimoSerialization::IsSavedWithLocation(*container)) continue;
    record->HasBeenSaved = false;
    record->HasUpdatedSceneAndSidewalkCategory = false;
  }
}

/// A character that is hidden only because its room is being edited must not be saved as hidden.
class CharactersShownForSave {
 public:
  CharactersShownForSave() {
    if (IsEditing()) HDShowHideCharacters::SetVisibleInstantly(true);
  }
  ~CharactersShownForSave() {
    if (IsEditing()) Guarded([] { HDShowHideCharacters::SetVisibleInstantly(false); });
  }

 private:
  static bool IsEditing() { return HDSceneManager::Instance() && HDSceneManager::Instance()->IsEditModeActive(); }
};

void RememberCameraPosition() {
  Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  Ref<Camera> camera = Camera::Main();
  if (scene && scene->IsLocation() && camera)
    GlobalSaveMetaData::SetCameraPositionForScene(scene->Title, camera->transform()->Position().x);
}

}  // namespace

bool VimoSerialization::CanSaveLiveObjects() const { return builtScene_ && !liveObjectsDistrusted_; }

void VimoSerialization::SaveVudiz(bool pauseSaving) {
  if (!IsLoaded) return;
  CharactersShownForSave shown;
  FlushResetTasks();

  if (CanSaveLiveObjects()) RememberCameraPosition();
  GlobalSaveMetaData::Save();
  GiftSerializationManager::Save();
  Diagnostics::Save();
  StoreIDCounters();
  if (!Scenes::Find<LoadVudizHandler>()) return;

  AvatarSerializationManager::GetSharedInstance().Save();
  try {
    SaveLocation(pauseSaving);
  } catch (...) {
    AllowSavingAgain();
    throw;
  }
  pauseSaving ? AllowSavingAgain() : LeaveLocation();
}

void VimoSerialization::SaveLocation(bool pauseSaving) {
  Shared<PlaysetScene> location = PlaysetPlugin::CurrentScene();
  if (CanSaveLiveObjects()) {
    GoingToSaveVudiz.RaiseGuarded(pauseSaving);
    if (auto counter = Scenes::Find<UniqueIDcounter>()) location->HighestID = counter->CurrentCount();
    SerializeComponentContainersInScene();
  }

  if (!pauseSaving) {
    if (CharacterPool::HasInstance()) CharacterPool::Instance()->ReturnAllCharacters(CanSaveLiveObjects());
    if (auto floor = SideWalkCharacterFloor::Instance()) floor->PoolAllSilhouettes();
  }

  WriteScenesTogether(
      {location, PlaysetPlugin::CurrentElevatorScene(), PlaysetScene::CacheScene(), PlaysetScene::SidewalkScene()});
}

void VimoSerialization::LeaveLocation() {
  builtScene_ = nullptr;
  ComponentContainersInPlay.Clear();
  Shared<PlaysetScene> elevator = PlaysetPlugin::GetPlaysetScene(PlaysetPlugin::GetElevatorSceneNameForCurrentScene());
  for (const Shared<PlaysetScene>& scene : {PlaysetPlugin::CurrentScene(), elevator}) {
    if (!scene) continue;
    scene->ClearActiveStateDict();
    scene->ClearOriginalStateDict();
  }
  PlaysetScene::SidewalkScene()->ClearOriginalStateDict();
}

bool VimoSerialization::IsSavedWithLocation(const ComponentContainer& container) {
  if (!container.IsSaved()) return false;
  Ref<Node> root = container.node()->Root();
  if (!root->IsKeptAcrossScenes()) return true;
  Ref<Character> body = root->GetComponent<Character>();
  return body && Character::AllInScene.Contains(body);
}

List<Ref<ComponentContainer>> VimoSerialization::SerializeComponentContainersInScene() {
  List<Ref<ComponentContainer>> containers = Scenes::FindAll<ComponentContainer>(Search::IncludeInactive);
  for (Ref<ComponentContainer> container : containers) {
    if (container && IsSavedWithLocation(*container)) SaveCC(container);
  }
  return containers;
}

void VimoSerialization::SaveCC(Ref<ComponentContainer> container) {
  if (liveObjectsDistrusted_) return;
  if (!container->MySICC()) container->BindRecord(container->ConstructSerializableObject());
  Shared<SaveRecord> record = container->MySICC();
  if (record->HasBeenSaved) return;
  record->Save();
  SaveRecord::SelectSaveDict(record, PlaysetPlugin::GetPlaysetScene(record->serializableSaveState.CurrentScene), false,
                             false);
}

void VimoSerialization::WriteScenesTogether(const List<Shared<PlaysetScene>>& scenes) {
  try {
    for (const Shared<PlaysetScene>& scene : scenes) {
      if (scene) WriteScene(scene, Writing::Deferred);
    }
    DeferredWriting().PerformOverwrites();
  } catch (...) {
    DeferredWriting().Forget();
    throw;
  }
}

void VimoSerialization::WriteScene(Shared<PlaysetScene> scene, Writing writing) {
  if (!scene->ActiveStateDictIsPopulated()) return;
  StoreIDCounters();  // No file may hold an id that the next run would hand out again.
  List<Shared<SaveRecord>> records = scene->GetOrPopulateActiveStateDict().Values();
  // The sidewalk's table is saved a few characters at a time, so its order follows the visits: its file keeps the
  // records by id, so that a save of what did not change writes the same file.
  if (scene->IsSideWalkScene()) records.Sort([](const auto& a, const auto& b) { return a->ID() < b->ID(); });
  std::string bytes = SceneFile::Encode(records, scene->HighestID);
  if (writing == Writing::Direct) return StateIO::SaveActiveState(scene->Title, bytes);

  std::filesystem::path path = DeferredWriting().GetWritePath(FilePaths::ActiveStatePathForScene(scene->Title));
  auto file = FilePool().Acquire(path, CachedFileStreamPool::IfMissing::Create);
  file.Stream().SetLength(0);
  file.Stream().Write(bytes);
  file.Stream().Sync();
}
