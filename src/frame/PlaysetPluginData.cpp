/*
 * Erases saved play state and finds records by id across scenes. A reset deletes the save on disk
 * and also empties the scene's tables in memory, so the next use starts from the shipped state.
 * Home designer scenes can keep their furniture instead. The sidewalk and cache scenes are handled
 * beside the app's own scenes.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"
#include "objects/Item.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

namespace PlaysetPlugin {
namespace {

// File and tables go together: a table left in memory would keep serving the old state, and a
// later save could write it back.
void ForgetState(PlaysetScene& scene) {
  StateIO::DeleteActiveState(scene.Title);
  scene.ClearActiveStateDict();
  scene.ClearOriginalStateDict();
}

/// The furniture that is entangled with ordinary objects, and so cannot outlive their reset.
List<IDcomponent> EntangledFurniture(const StateDict& active) {
  List<IDcomponent> entangled;
  for (const auto& [id, record] : active) {
    auto item = record.As<Item::SerializableItem>();
    if (!item) continue;
    for (const IDcomponent& child : item->Hierarchy) {
      // A pair counts only when exactly one side is furniture, whichever is the parent: a
      // furniture table holding an ordinary cup lists the table, an ordinary box holding a
      // furniture lamp lists the lamp.
      if (id.IsHDInstantiated() != child.IsHDInstantiated()) entangled.Add(id.IsHDInstantiated() ? id : child);
    }
  }
  return entangled;
}

void ResetAllButFurniture(const Shared<PlaysetScene>& home) {
  if (!home->ActiveStateDictIsPopulated() && !home->HasActiveSaveFile()) return;
  StateDict& active = home->GetOrPopulateActiveStateDict();
  const StateDict& original = home->GetOrPopulateOriginalStateDict();

  // Comes first, because the ordinary records removed next are needed to detect the entanglement.
  for (const IDcomponent& id : EntangledFurniture(active)) active.Remove(id);
  for (const IDcomponent& id : active.Keys()) {
    if (!id.IsHDInstantiated()) active.Remove(id);
  }
  for (const auto& [id, record] : original) {
    // No id can clash, as the ordinary ones were just removed. Cloning keeps play from altering
    // the original table.
    if (!id.IsHDInstantiated()) active.Add(id, record->Clone());
  }
  VimoSerialization::Instance()->WriteScene(home);
}

List<Shared<PlaysetScene>> ScenesAndPseudoScenes(const PlaysetApp& app) {
  List<Shared<PlaysetScene>> scenes = app.Scenes;
  scenes.Add(PlaysetScene::SidewalkScene());
  scenes.Add(PlaysetScene::CacheScene());
  return scenes;
}

}  // namespace

void DestroyVudizData(bool evenHomeDesignerData) {
  Preferences::SetInt(kShowResetButtonKey, 0);
  GlobalSaveMetaData::ClearAllData();
  StateIO::DeleteMetaDataState(FilePaths::Format::Current);
  StateIO::DeleteMetaDataState(FilePaths::Format::Legacy);

  for (const Shared<PlaysetScene>& location : Locations()) {
    if (evenHomeDesignerData || !location->IsHomeDesignerScene()) {
      ForgetState(*location);
    } else {
      ResetAllButFurniture(location);
    }
  }
  ForgetState(*PlaysetScene::SidewalkScene());
  ForgetState(*PlaysetScene::CacheScene());
}

void DestroyGiftData() { StateIO::DeleteGiftState(); }

void DestroyAvatarData() { StateIO::DeleteAvatarState(); }

// Deletes the cached default state, not the player's save.
void DeleteScene(const PlaysetApp& app, const PlaysetScene& scene) {
  StateIO::DeleteStateAtPath(PlaysetScene::DefaultSavePathFromSceneTitle(app.ConfigurationId, scene.Title));
}

void DeleteCachedOriginals(const PlaysetApp& app) {
  for (const Shared<PlaysetScene>& scene : ScenesAndPseudoScenes(app)) DeleteScene(app, *scene);
}

void DestroyCachedOriginals() { DeleteCachedOriginals(*GetCurrentApp()); }

// Loads active states one by one until the id turns up, so a miss loads them all and leaves
// `scene` null.
Shared<SaveRecord> FindSerializableInAnyDictionary(const IDcomponent& id, Shared<PlaysetScene>& scene) {
  for (const Shared<PlaysetScene>& candidate : ScenesAndPseudoScenes(*GetCurrentApp())) {
    if (Shared<SaveRecord> record = candidate->GetOrPopulateActiveStateDict().GetOr(id)) {
      scene = candidate;
      return record;
    }
  }
  scene = nullptr;
  return {};
}

// The first hit wins, in the order sidewalk, elevator, current scene; the cache scene is not
// searched.
Shared<SaveRecord> FindSerializableInRelevantStateDicts(const IDcomponent& id) {
  for (const Shared<PlaysetScene>& scene : {PlaysetScene::SidewalkScene(), CurrentElevatorScene(), CurrentScene()}) {
    if (!scene) continue;
    if (Shared<SaveRecord> record = scene->GetOrPopulateActiveStateDict().GetOr(id)) return record;
  }
  return {};
}

}  // namespace PlaysetPlugin
