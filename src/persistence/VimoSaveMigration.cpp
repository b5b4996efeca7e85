/*
 * Reconciles the saved records of scenes with those that this version ships: missing shipped ones
 * are brought back, those no longer shipped are dropped, and the rest are migrated against their
 * shipped twins. Reading an old table starts its migration, so `DoMigration` is entered again from
 * within a pass, and `migratedScenes` keeps a scene from being done twice. The first scene opens
 * the pass, has the other saved scenes read, and then unloads the tables that were not loaded
 * before. Each scene is written back after its own run.
 */
#include "persistence/VimoSaveMigration.h"

#include "characters/Character.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"
#include "objects/Item.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/VimoSerialization.h"

namespace VimoSaveMigration {
namespace {

namespace Utils = PlaysetSceneSaveUtils;

constexpr const char* kHistoryKey = "save_migrations_made";

bool didMigrationThisPlaySession = false;
/// The scenes of the pass that is under way. The first one started it.
List<Shared<PlaysetScene>> migratedScenes;

/// Remembers which locations' tables were not loaded, to unload them again after a pass.
class UnopenedSaveFileSnapshot {
 public:
  UnopenedSaveFileSnapshot() {
    for (const Shared<PlaysetScene>& location : PlaysetPlugin::Locations()) {
      if (!location->OriginalStateDictIsPopulated()) unopenedOriginals_.Add(location);
      if (!location->ActiveStateDictIsPopulated()) unopenedActive_.Add(location);
    }
  }

  void ClearUnopenedScenes() const {
    for (const Shared<PlaysetScene>& location : unopenedOriginals_) location->ClearOriginalStateDict();
    for (const Shared<PlaysetScene>& location : unopenedActive_) location->ClearActiveStateDict();
  }

 private:
  List<Shared<PlaysetScene>> unopenedOriginals_;
  List<Shared<PlaysetScene>> unopenedActive_;
};

/// Reconciles one scene's saved records with those that this version ships.
class SceneMigration {
 public:
  SceneMigration(Shared<PlaysetScene> scene, int version)
      : scene_(scene), version_(version), records_(scene->GetOrPopulateActiveStateDict()) {}

  void Run() {
    // Comes first, so that the loop below also fixes the records brought back here.
    BringBackShippedObjects();
    for (const IDcomponent& id : records_.Keys()) {
      if (auto record = records_.GetOr(id).As<BaseRecord>()) Fix(record);
    }
    // Removal waits until all records are fixed, so that each is judged against the full table.
    for (const IDcomponent& id : toRemove_) records_.Remove(id);
    for (const IDcomponent& id : toTrash_) {
      // An id can be listed twice, or be gone already with something it hung on.
      if (records_.Contains(id)) Utils::TrashSICC(records_[id], records_, true);
    }
  }

 private:
  // A base goes together with its parts, which have records of their own in the table.
  static void AddWithHierarchy(const BaseRecord& record, List<IDcomponent>& ids) {
    ids.Add(record.ID());
    ids.AddRange(record.Hierarchy);
  }

  /// Reading a saved scene migrates it first, if it is old.
  List<Shared<PlaysetScene>> ScenesThatMayHoldObjects() const {
    List<Shared<PlaysetScene>> scenes{scene_};
    for (const Shared<PlaysetScene>& other : PlaysetPlugin::GetCurrentApp()->Scenes) {
      if (other->HasActiveSaveFile()) scenes.Add(other);
    }
    scenes.Add(PlaysetScene::SidewalkScene());
    scenes.Add(PlaysetScene::CacheScene());
    return scenes;
  }

  void BringBackShippedObjects() {
    const List<Shared<PlaysetScene>> holders = ScenesThatMayHoldObjects();
    const StateDict original = scene_->GetOrPopulateOriginalStateDict();
    std::unordered_set<IDcomponent> broughtBack;
    for (const auto& [id, shipped] : original) {
      if (id.IsHDInstantiated() && scene_->IsHomeDesignerScene()) continue;
      if (!scene_->IsLocation() && !VimoSerialization::IsLocationValid(id.OriginalScene)) continue;
      auto holdsIt = [&](const Shared<PlaysetScene>& scene) {
        return scene->GetOrPopulateActiveStateDict().Contains(id);
      };
      // The search stops at the first holder, and the scene itself is the first, so other tables
      // are read only for ids that it lacks.
      if (std::ranges::any_of(holders, holdsIt)) continue;

      // A clone, because migration changes the record while the shipped one must stay as the
      // measure for comparison.
      records_.Set(id, shipped->Clone());
      broughtBack.insert(id);

      // New clothes for a character who is saved already would be worn over what it has on.
      auto item = shipped.As<Item::SerializableItem>();
      if (!item || !item->SerializableClothing.IsClothing || !item->parentBaseID) continue;
      const IDcomponent& wearer = *item->parentBaseID;
      // Say a shipped hat is in no scene, and its wearer is on the sidewalk and was not brought
      // back in this loop. The hat is still added and then trashed, as trashing puts a shipped
      // object into the cache in its shipped state. A wearer already brought back here keeps its
      // clothes.
      if (original.GetOr(wearer).Is<Character::SerializableCharacter>() && !broughtBack.contains(wearer) &&
          PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Contains(wearer))
        AddWithHierarchy(*item, toTrash_);
    }
  }

  // Takes the ownership mark from the shipped twin, which may differ from what the save has. The
  // home scene is asked before the sidewalk and the first twin found wins; with none, the record
  // stays as it is.
  static void MigrateOriginalAttributes(BaseRecord& record) {
    Shared<PlaysetScene> home = PlaysetPlugin::GetPlaysetScene(record.ID().OriginalScene);
    for (const Shared<PlaysetScene>& scene : {home, PlaysetScene::SidewalkScene()}) {
      if (Shared<SaveRecord> twin = scene ? scene->GetOrPopulateOriginalStateDict().GetOr(record.ID()) : nullptr) {
        record.serializableSaveState.OwnedByCharacter = twin->serializableSaveState.OwnedByCharacter;
        return;
      }
    }
  }

  static void TakeShippedHierarchy(BaseRecord& record, PlaysetScene& origin) {
    Shared<SaveRecord> twin = origin.GetOrPopulateOriginalStateDict().GetOr(record.ID());
    if (!twin.Is<BaseRecord>()) {
      throw std::runtime_error(fmt::format("SBCC {} with ID {} does not have a corresponding {} in original scene {}",
                                           record.serializableSaveState.ToString(), record.ID(), twin ? "SBCC" : "SICC",
                                           origin.Title));
    }
    // The shipped list of parts replaces the saved one, so parts added or dropped since the save
    // are reflected.
    record.Hierarchy = twin.As<BaseRecord>()->Hierarchy;
  }

  void Fix(const Shared<BaseRecord>& record) {
    bool shipped = !record->serializableSaveState.Instantiated;
    if (shipped) MigrateOriginalAttributes(*record);
    Shared<PlaysetScene> origin = Utils::OriginalSceneOfSICC(record);

    bool removed = Utils::HasSICCBeenRemovedInThisVersion(origin, record);
    // An object that is no longer shipped is dropped from the table outright. An instantiated one
    // whose parts do not match its template is trashed instead, with all that hangs on it.
    if (removed || (!shipped && !Utils::DoesSICCHierarchyMatchTemplateHierarchy(record, scene_))) {
      AddWithHierarchy(*record, removed ? toRemove_ : toTrash_);
      // What goes may be the last clothes its wearer had on.
      return Utils::DetectNakedCharacters(record);
    }

    if (shipped) TakeShippedHierarchy(*record, *origin);
    Utils::SettleOrphan(record, scene_, true, toTrash_);
    if (!shipped) return;
    // Walks a copy, as a part's migration could otherwise change the list under the loop. Parts
    // without a saved record are passed over, and the base itself comes last.
    for (const IDcomponent& child : record->Hierarchy.Copy()) {
      if (Shared<SaveRecord> saved = records_.GetOr(child)) MigrateSICC(saved, *origin);
    }
    MigrateSICC(record, *origin);
  }

  void MigrateSICC(const Shared<SaveRecord>& record, PlaysetScene& origin) {
    Shared<SaveRecord> twin = origin.GetOrPopulateOriginalStateDict().GetOr(record->ID());
    if (!twin)
      throw std::runtime_error(
          fmt::format("{} not found in {}", record->serializableSaveState.ToString(), origin.Title));
    record->Migrate(version_, twin, scene_, records_);
  }

  Shared<PlaysetScene> scene_;
  int version_;
  StateDict& records_;
  List<IDcomponent> toRemove_;
  List<IDcomponent> toTrash_;
};

void SaveMigrationInfo(int version) {
  std::string history = GetMigrationInfo();
  Preferences::SetString(kHistoryKey, fmt::format("{}{}{} -> {}", history, history.empty() ? "" : ";", version,
                                                  VimoSerialization::CURRENT_SAVE_FILE_VERSION));
  Preferences::Flush();
}

// The tables are read for the side effect: loading an old one leads to `DoMigration`, which sees
// the pass under way. Scenes without a save file have nothing to migrate.
void ForceReadUnmigratedScenes() {
  List<Shared<PlaysetScene>> scenes = PlaysetPlugin::Locations();
  scenes.Add(PlaysetScene::CacheScene());
  scenes.Add(PlaysetScene::SidewalkScene());
  for (const Shared<PlaysetScene>& scene : scenes) {
    if (scene->HasActiveSaveFile()) scene->GetOrPopulateActiveStateDict();
  }
}

void RunPassFrom(const Shared<PlaysetScene>& trigger, int version) {
  // Must be made before anything below loads a table, or that table would count as loaded before
  // the pass.
  UnopenedSaveFileSnapshot snapshot;
  // Recorded before the work, so a pass that fails is in the history too.
  SaveMigrationInfo(version);
  try {
    SceneMigration(trigger, version).Run();
    ForceReadUnmigratedScenes();
  } catch (...) {
    // A list left filled would make the next call take itself for a nested one, or return at once
    // for a scene that it still names.
    migratedScenes.Clear();
    throw;
  }
  snapshot.ClearUnopenedScenes();
  migratedScenes.Clear();
}

}  // namespace

void DoMigration(Shared<PlaysetScene> scene, int version) {
  if (migratedScenes.Contains(scene)) return;
  didMigrationThisPlaySession = true;
  // Added before the run, since reading tables during it can lead back here for the same scene.
  migratedScenes.Add(scene);
  // A count of one means that no pass was under way, so this scene opens it; with more, the scene
  // was reached from within one.
  if (migratedScenes.Count() == 1) {
    RunPassFrom(scene, version);
  } else {
    SceneMigration(scene, version).Run();
  }

  try {
    VimoSerialization::Instance()->WriteScene(scene);
  } catch (const FileError& error) {
    Log::Error("Could not write {} after migrating it, so it will be migrated again: {}", scene->Title, error.what());
  }
  Utils::DetectNakedCharacters();
}

Shared<SaveRecord> TryGetSICCFromReverseMigration(const IDcomponent& id) {
  Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(id.OriginalScene);
  if (!scene) return {};
  Shared<SaveRecord> record = scene->GetOrPopulateOriginalStateDict().GetOr(id);
  // Unloads the shipped table even if it was loaded before this call, so callers must not keep
  // references into it. The record found is held by its own handle.
  scene->ClearOriginalStateDict();
  return record;
}

std::string GetMigrationInfo() { return Preferences::GetString(kHistoryKey); }

bool DidMigrationThisPlaySession() { return didMigrationThisPlaySession; }

}  // namespace VimoSaveMigration
