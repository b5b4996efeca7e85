/*
 * Edits and repairs the tables of saved records that scenes keep. A scene has an active table,
 * which is changed here, and an original one with what it ships, against which the active one is
 * compared. Trashing takes a record out of its table, does the same to what hangs on it, and may
 * leave a copy in the cache scene. Other passes settle records whose parents are gone, drop those
 * that are no longer shipped, and bring back shipped ones that are lacking. Both trashing and
 * looking for parents can lead into other scenes' tables, so the loops look an id up again before
 * they use its record.
 */
#include "persistence/PlaysetSceneSaveUtils.h"

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "creator/AvatarSerializationManager.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/PlaysetPlugin.h"
#include "objects/Item.h"
#include "online/gifts/RootGiftBehaviour.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/VimoSerialization.h"

namespace PlaysetSceneSaveUtils {
namespace {

using CharacterRecord = Character::SerializableCharacter;
using ItemRecord = Item::SerializableItem;

bool IsInAnySave(const IDcomponent& id) {
  Shared<PlaysetScene> holder;
  return PlaysetPlugin::FindSerializableInAnyDictionary(id, holder) != nullptr;
}

// Goes by the scene name in the id alone, not by the record's `Instantiated` flag.
bool IsMadeInPlay(const IDcomponent& id) {
  return id.OriginalScene == VimoSerialization::INSTANTIATED || id.IsHDInstantiated();
}

/// A thing made in play that hangs on something no save holds has lost its parent to a damaged save, not to a
/// throw: no build ships it again, so it stays, and comes down on the floor of its place.
void LetOrphansMadeInPlayFall(PlaysetScene& scene) {
  StateDict& dict = scene.GetOrPopulateActiveStateDict();
  // Looking in the other saves reads them, which can take records out of this table.
  for (const IDcomponent& id : dict.Keys()) {
    // The record may be gone by its turn; the lookup then gives an empty one, which the next test
    // skips.
    auto base = dict.GetOr(id).As<BaseRecord>();
    if (!base || !IsMadeInPlay(id) || !base->parentID || !base->parentBaseID ||
        VimoSerialization::IDIsElevatorConstant(*base->parentID))
      continue;
    const IDcomponent& parent = *base->parentBaseID;
    // The scene's own table is asked first, so other saves are searched only when the parent is
    // not here. A record that names itself as its parent is left alone.
    if (parent == id || dict.Contains(parent) || IsInAnySave(parent)) continue;
    base->LoseParent(fmt::format("{} in {} hangs on {}, which no save holds", id, scene.Title, parent));
  }
}

StateDict& SidewalkTable() { return PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict(); }

void PutInCache(const Shared<SaveRecord>& record) { PlaysetScene::CacheScene()->PutInKeloObjectDict(record, false); }

void DropFromItemCache(const IDcomponent& id) {
  if (CharacterPool::HasInstance()) CharacterPool::Instance()->TryRemoveItemFromCache(id);
}

/// Empty unless the record is of clothes.
Shared<ItemRecord> AsClothes(const Shared<SaveRecord>& record) {
  auto item = record.As<ItemRecord>();
  return item && item->SerializableClothing.IsClothing ? item : nullptr;
}

bool IsWornClothes(const Shared<SaveRecord>& record) {
  Shared<ItemRecord> clothes = AsClothes(record);
  return clothes && clothes->SerializableClothing.IsWorn;
}

void TrashDependants(BaseRecord& record, bool allowRemoteTrashing) {
  // Walks a copy, because the nested calls may change the record's own list.
  for (const IDcomponent& id : record.Hierarchy.Copy()) TrashID(id, allowRemoteTrashing);
  // A live object brings its list of attached bases up to date first, so that the loop below works
  // from what is attached now and not from the last save.
  if (record.MyCC) record.SerializableDepthSort.SaveAttachedBases(record.MyCC->transform(), record.MyCC->DepthSorting);
  for (const IDcomponent& id : record.SerializableDepthSort.AttachedBases.Copy()) TrashID(id, allowRemoteTrashing);
}

void ResetGiftOf(const SaveState::SerializableSaveState& state) {
  if (state.TemplateGUID.empty()) return;
  // The reset acts on the node loaded for the template, not on the trashed object.
  Ref<Node> original = VimoSerialization::LoadFromBundle(state.GetTemplatePath());
  if (auto gift = original ? original->GetComponent<RootGiftBehaviour>() : nullptr) gift->Reset();
}

/// `walked` holds the ids of the records below this one, so that a circle of parents ends.
ParentRemovalAction WalkParents(const BaseRecord& record, Shared<PlaysetScene> scene, bool checkRemoval,
                                List<IDcomponent>& walked) {
  using enum ParentRemovalAction;
  // The top of the chain: nothing above it can be missing. A parent that is one of the lift's
  // constants ends the walk in the same way, without a search for its record.
  if (!record.parentID || !record.parentBaseID || VimoSerialization::IDIsElevatorConstant(*record.parentID))
    return NotRemoved;
  const IDcomponent& parentId = *record.parentBaseID;
  walked.Add(record.ID());
  // The record adds itself before the test, so one that is its own parent is caught too. With A on
  // B and B on A, the list is [A], then [A, B], and B's parent A is found in it.
  if (walked.Contains(parentId)) return Trash;

  // A parent may lie in another table than the one given. The record's current scene is then
  // tried, and the rest of the walk goes on from there.
  if (!scene->GetOrPopulateActiveStateDict().Contains(parentId))
    scene = PlaysetPlugin::GetPlaysetScene(record.serializableSaveState.CurrentScene);
  Shared<SaveRecord> found = scene ? scene->GetOrPopulateActiveStateDict().GetOr(parentId) : nullptr;
  if (!found) return Trash;
  auto parent = found.As<BaseRecord>();
  if (!parent) throw std::runtime_error(fmt::format("Parent with id {} was not a base cc", parentId));

  Shared<PlaysetScene> origin = OriginalSceneOfSICC(parent);
  bool madeInPlay = parent->serializableSaveState.Instantiated;
  // A parent made in play needs no original scene, so a missing one is an error only for a shipped
  // parent.
  if (!origin && !madeInPlay) {
    throw std::runtime_error(
        fmt::format("found no original scene for {} with orignal scene name {}", parentId, parentId.OriginalScene));
  }

  if (checkRemoval) {
    if (HasSICCBeenRemovedInThisVersion(origin, parent)) return Trash;
    // A parent made in play is judged against its template, not against a scene's shipped records,
    // and the walk goes on above it only if the two still match.
    if (madeInPlay)
      return DoesSICCHierarchyMatchTemplateHierarchy(parent, scene) ? WalkParents(*parent, scene, true, walked) : Trash;
  }
  // `parentID` can name a part of the parent base instead of the base itself. That part must still
  // be shipped too, or the record has nothing to hang on.
  if (*record.parentID != parentId && origin && !origin->GetOrPopulateOriginalStateDict().Contains(*record.parentID))
    return Trash;
  ParentRemovalAction action = WalkParents(*parent, scene, checkRemoval, walked);
  // A character is not trashed for want of a parent but moved to the sidewalk, and what hangs on
  // it goes along. For a hat on a character on a missing chair, the character's own walk gives
  // `Trash` and the hat's gives `MoveToSidewalk`.
  return action == Trash && parent.Is<CharacterRecord>() ? MoveToSidewalk : action;
}

/// Follows the first saved child of each level, which is where the ids of `hierarchy` start.
bool DoFirstChildrenMatch(Ref<Node> original, PlaysetScene& scene, const List<IDcomponent>& hierarchy, int index) {
  for (Ref<Node> child : original->Children()) {
    Ref<ComponentContainer> container = child->GetComponent<ComponentContainer>();
    // Nodes without a saved container have no id in the hierarchy and are passed over. The first
    // saved child settles its level, since the branches below all return.
    if (!container || !container->IsSaved()) continue;

    // `index` is the depth: the first id is compared with the first saved child of the root, the
    // second with the first saved child of that one.
    if (Shared<SaveRecord> record = scene.GetOrPopulateActiveStateDict().GetOr(hierarchy[index])) {
      return container->ConstructSerializableObject()->GetUniqueID() == record->GetUniqueID() &&
             DoFirstChildrenMatch(child, scene, hierarchy, index + 1);
    }
    // `PutInCache` stores one record without its parts, so a missing child proves no mismatch
    // there.
    if (scene.IsCacheScene()) return true;
    std::string message = fmt::format("MIGRATION: sbcc {} could not find its child{} in dict of {}", original->Path(),
                                      hierarchy[index], scene.Title);
    Log::Error("{}", message);
    ErrorHandlingUtils::SendDiagnosticsEvent("Childless sbcc when migrating", message);
    return false;
  }
  return true;
}

// The caller makes sure that there is a live object. Whether clothes are worn is read from the
// record, so this has to run before the record is trashed.
void RemoveFromPlay(const Shared<SaveRecord>& record, bool isSidewalk) {
  if (auto character = record->MyCC.As<Character>(); character && isSidewalk) {
    CharacterPool::Instance()->ReturnCharacter(character, false, false);
  } else if (isSidewalk && IsWornClothes(record)) {
    ClothesPool::Instance()->ReturnClothes(record->MyCC.As<Item>(), false);
  } else {
    Destroy(record->MyCC);
  }
}

/// Whether a character without clothes of its own in the sidewalk's table has lost them. A shipped character comes
/// without any until its first load, and whenever it has none it puts on the clothes of its look once loading ends;
/// only a made character whose avatar says its clothes were made can have lost them.
bool ShouldBeWearingClothes(const CharacterRecord& character) {
  if (!character.IsUserCreated()) return false;
  auto avatar = AvatarSerializationManager::GetSharedInstance().GetSaveDataForCharacterID(character.ID());
  // A character without avatar data is taken to have lost nothing.
  return avatar && avatar->HasInstantiatedClothes();
}

}  // namespace

void TrashSICC(Shared<SaveRecord> record, StateDict& dict, bool allowRemoteTrashing) {
  const SaveState::SerializableSaveState& state = record->serializableSaveState;
  // Removed before its dependants are trashed, so that a chain of them leading back to this id
  // finds no record here and ends.
  dict.Remove(record->ID());
  if (auto base = record.As<BaseRecord>()) TrashDependants(*base, allowRemoteTrashing);
  if (state.Instantiated) ResetGiftOf(state);
  record->Reset();

  // What is left behind depends on where the object came from. A thing made in play leaves a
  // cached record only if a spawner or a seed stands behind it, a character's property goes to
  // storage, and a shipped thing is cached as it was shipped. One from the home designer, with
  // neither flag set, leaves nothing.
  if (state.Instantiated) {
    // Whatever made it keeps count of it.
    auto item = record.As<ItemRecord>();
    if (item && (item->SpawnedFrom || item->GrownFromSeed_ID)) PutInCache(record);
  } else if (state.OwnedByCharacter) {
    return TrashSICCOwnedByCharacter(record);
  } else if (!record->ID().IsHDInstantiated()) {
    PutResetSICCInCacheScene(record);
  }
  DetectNakedCharacters(record);
}

void TrashID(const IDcomponent& id, bool allowRemoteTrashing, bool searchAllScenes) {
  // The tables are tried in turn: the current location, the lift's cabin, the sidewalk. The first
  // that holds the id ends the search, and the result tells whether it did.
  auto trashIn = [&](PlaysetScene& scene) {
    StateDict& dict = scene.GetOrPopulateActiveStateDict();
    Shared<SaveRecord> record = dict.GetOr(id);
    if (record) TrashSICC(record, dict, allowRemoteTrashing);
    return static_cast<bool>(record);
  };

  Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  if (scene && scene->IsLocation() && trashIn(*scene)) return;
  // What rides in the lift is kept in its cabin's scene, which is loaded with the floor: trashed there at once, it
  // is found at home on the next visit, not only once the cabin has been loaded again.
  if (Shared<PlaysetScene> cabin = PlaysetPlugin::CurrentElevatorScene(); cabin && trashIn(*cabin)) return;
  if (trashIn(*PlaysetScene::SidewalkScene())) {
    DropFromItemCache(id);
  } else if (searchAllScenes) {
    // The search puts the scene that holds the record into `scene`, replacing the current one.
    if (PlaysetPlugin::FindSerializableInAnyDictionary(id, scene)) trashIn(*scene);
  } else if (allowRemoteTrashing) {
    // The id is only noted here; `ResolveRemoteTrashes` trashes the record once it is run on the
    // scene that holds it. With neither flag set, an id that was not found is left as it is.
    GlobalSaveMetaData::RemotelyTrash(id);
    DropFromItemCache(id);
  }
}

void TrashIDs(const List<IDcomponent>& ids) {
  for (const IDcomponent& id : ids) TrashID(id, true);
}

void TrashSICCOwnedByCharacter(Shared<SaveRecord> record) {
  record->ForceUpdateSceneAndSideWalkCategoryOnSICC(PlaysetPlugin::STORAGE, SidewalkCategoryID::None);
  // Saved before the holder, the parents and the worn flag are cleared, so that the cleared values
  // stand whatever the save writes into the record.
  if (record->MyCC) record->Save();
  if (auto item = record.As<ItemRecord>()) {
    item->HoldingCharacter.reset();
    item->NullifyParentIDs();
    item->SerializableClothing.IsWorn = false;
  }
  PutInCache(record->Clone());
}

void PutResetSICCInCacheScene(Shared<SaveRecord> record) {
  Shared<PlaysetScene> origin = PlaysetPlugin::GetPlaysetScene(record->ID().OriginalScene);
  Shared<SaveRecord> shipped = origin ? origin->GetOrPopulateOriginalStateDict().GetOr(record->ID()) : nullptr;
  // An object that its scene no longer ships has no state to return to, and nothing is cached.
  if (!shipped) return;

  Shared<SaveRecord> copy = shipped->Clone();
  auto item = record.As<ItemRecord>();
  // The spawner's state is all that is carried over from the trashed item; the rest is as shipped.
  if (auto itemCopy = copy.As<ItemRecord>(); item && itemCopy)
    itemCopy->serializableObjectSpawner = item->serializableObjectSpawner;
  PutInCache(copy);
}

void ResolveRemoteTrashes(Shared<PlaysetScene> scene) {
  StateDict& dict = scene->GetOrPopulateActiveStateDict();
  for (const IDcomponent& id : dict.Keys()) {
    // Trashing an earlier id can take its dependants out of this table, hence the second look.
    if (!GlobalSaveMetaData::IsRemotelyTrashed(id) || !dict.Contains(id)) continue;
    TrashSICC(dict[id], dict, true);
    // Cleared only after the record has been trashed here. An id without a record in this scene
    // stays noted for the scene that has it.
    GlobalSaveMetaData::ResolveRemotelyTrashed(id);
  }
  // What hung on the objects just trashed may now lack a parent, so this pass has to come after
  // the loop.
  ParseSceneForSecondaryRemoteTrash(scene);
}

void ParseSceneForSecondaryRemoteTrash(Shared<PlaysetScene> scene) {
  // Has to come first: the loop below would list these things for trashing, as their parents are
  // nowhere to be found.
  LetOrphansMadeInPlayFall(*scene);
  StateDict& dict = scene->GetOrPopulateActiveStateDict();
  List<IDcomponent> orphans;
  for (const IDcomponent& id : dict.Keys()) {
    // Ids to trash are gathered first and trashed afterwards, so that they are still in the table
    // while the other records are judged by their parents.
    if (auto record = dict.GetOr(id).As<BaseRecord>()) SettleOrphan(record, scene, false, orphans);
  }
  for (const IDcomponent& id : orphans) {
    // An id can be listed twice, once for itself and once as a part of its base; the second time
    // its record is gone.
    if (!dict.Contains(id)) continue;
    TrashSICC(dict[id], dict, true);
    DropFromItemCache(id);
  }
}

void SettleOrphan(Shared<BaseRecord> record, Shared<PlaysetScene> scene, bool checkIfParentWillBeRemoved,
                  List<IDcomponent>& toTrash) {
  using enum ParentRemovalAction;
  ParentRemovalAction action = ParentRemovedAction(record, scene, checkIfParentWillBeRemoved);
  // Characters are kept even when their parent is gone. They take the other branch with `true` as
  // the last argument, and what hangs on such a character takes it with `false`.
  if (action == Trash && !record.Is<CharacterRecord>()) {
    toTrash.Add(record->ID());
    toTrash.AddRange(record->Hierarchy);
  } else if (action != NotRemoved) {
    VimoSerialization::MoveBaseSICCToSidewalk(scene->GetOrPopulateActiveStateDict(), record, action == Trash);
  }
}

ParentRemovalAction ParentRemovedAction(Shared<BaseRecord> record, Shared<PlaysetScene> scene,
                                        bool checkIfParentWillBeRemoved) {
  List<IDcomponent> walked;
  return WalkParents(*record, scene, checkIfParentWillBeRemoved, walked);
}

Shared<PlaysetScene> OriginalSceneOfSICC(Shared<SaveRecord> record) {
  const SaveState::SerializableSaveState& state = record->serializableSaveState;
  // A character that a location ships without a sidewalk category is kept, with all it wears and holds, in the
  // tables of that location, not in the sidewalk's.
  const bool onSidewalk = record.Is<CharacterRecord>() && state.SideWalkCategory != SidewalkCategoryID::None;
  if (state.OwnedByCharacter || onSidewalk) return PlaysetScene::SidewalkScene();
  return PlaysetPlugin::GetPlaysetScene(record->ID().OriginalScene);
}

bool HasSICCBeenRemovedInThisVersion(Shared<PlaysetScene> originalScene, Shared<SaveRecord> record) {
  // A thing made in play is tied to a template and not to a scene, so `originalScene` may be null
  // for it. For a shipped one, a null scene counts as removed.
  if (record->serializableSaveState.Instantiated) return record->serializableSaveState.GetTemplatePath().empty();
  return !originalScene || !originalScene->GetOrPopulateOriginalStateDict().Contains(record->ID());
}

bool IsSidewalkBaseSBCC(Shared<BaseRecord> record) { return record.Is<CharacterRecord>(); }

// True also stands for records that cannot be compared. False comes from a template that is
// missing or has no container, from a different number of children, or from first children that do
// not match.
bool DoesSICCHierarchyMatchTemplateHierarchy(Shared<BaseRecord> record, Shared<PlaysetScene> scene) {
  Ref<Node> original = VimoSerialization::LoadFromBundle(record->serializableSaveState.GetTemplatePath());
  Ref<ComponentContainer> container = original ? original->GetComponent<ComponentContainer>() : nullptr;
  if (!container) return false;

  // The record of a child names the template of the whole, with which it cannot be compared.
  DepthSort::SortType sortingType = record->SerializableDepthSort.SortingType;
  if (sortingType != container->DepthSorting.SortingType) return true;
  if (sortingType != DepthSort::SortType::Base &&
      container->ConstructSerializableObject()->GetUniqueID() != record->GetUniqueID())
    return true;

  // The counts are compared first, so that the walk does not index a list of another length than
  // the template's.
  return container->GetSerializableChildCCs().Count() == record->Hierarchy.Count() &&
         DoFirstChildrenMatch(original, *scene, record->Hierarchy, 0);
}

void CopySICCHierarchyFromOriginalScene(const IDcomponent& id, Shared<PlaysetScene> scene) {
  // Pending remote trashes are settled before the copy; otherwise a later pass would trash the
  // fresh records, which bear the same ids.
  ResolveRemoteTrashes(scene);
  const StateDict& original = scene->GetOrPopulateOriginalStateDict();
  if (!original.Contains(id))
    throw std::runtime_error(fmt::format("Did not find sicc with id {} in original scene {}", id, scene->Title));
  auto base = original[id].As<BaseRecord>();
  if (!base) {
    throw std::runtime_error(
        fmt::format("Sicc with id {} needs to be an sbcc in order for its hierarchy to be copyable", id));
  }

  // Clones go into the active table, so that changes made in play do not reach the shipped
  // records.
  scene->AddToActiveDict(id, base->Clone());
  for (const IDcomponent& child : base->Hierarchy) {
    if (!original.Contains(child))
      throw std::runtime_error(fmt::format("Missing hierarchy id {} from {} in scene {}", child, id, scene->Title));
    scene->AddToActiveDict(child, original[child]->Clone());
  }
}

/// The shipped records of the parts that the scene's active table lacks.
static void TakeShippedRecordsOfParts(PlaysetScene& scene, const BaseRecord& shipped) {
  const StateDict& original = scene.GetOrPopulateOriginalStateDict();
  StateDict& records = scene.GetOrPopulateActiveStateDict();
  for (const IDcomponent& part : shipped.Hierarchy) {
    // Parts that already have a record here keep their saved state.
    if (!records.Contains(part) && original.Contains(part)) records.Set(part, original[part]->Clone());
  }
}

Shared<SaveRecord> TakeShippedRecord(PlaysetScene& scene, const IDcomponent& id) {
  auto shipped = scene.GetOrPopulateOriginalStateDict().GetOr(id).As<BaseRecord>();
  // Empty as well when the shipped record is not a base record.
  if (!shipped) return {};
  Log::Warning("{} had no record in the save of {}, and takes the one that the location ships", id, scene.Title);
  StateDict& records = scene.GetOrPopulateActiveStateDict();
  records.Set(id, shipped->Clone());
  TakeShippedRecordsOfParts(scene, *shipped);
  return records[id];
}

void TakeShippedParts(PlaysetScene& scene, BaseRecord& record) {
  auto shipped = scene.GetOrPopulateOriginalStateDict().GetOr(record.ID()).As<BaseRecord>();
  if (!shipped) return;
  // A part that a save holds, wherever it is, is not shipped again.
  List<IDcomponent> missing = shipped->Hierarchy.Copy();
  // If the location ships [a, b, c], the record lists [a] and another save holds b, only c counts
  // as missing.
  missing.RemoveIf([&](const IDcomponent& part) { return record.Hierarchy.Contains(part) || IsInAnySave(part); });
  if (missing.Empty()) return;
  Log::Warning("{} in the save of {} lacks {} parts that the location ships, and takes them", record.ID(), scene.Title,
               missing.Count());
  // A fixed object's parts find their own ids in the list, wherever they stand in it.
  for (const IDcomponent& part : missing) record.Hierarchy.Add(part);
  TakeShippedRecordsOfParts(scene, *shipped);
}

void DropRecordsOfRemovedObjects(Shared<PlaysetScene> scene) {
  StateDict& records = scene->GetOrPopulateActiveStateDict();
  for (const IDcomponent& id : records.Keys()) {
    auto record = records.GetOr(id).As<BaseRecord>();
    // Being shipped or not says nothing about things made in play, furniture from the home
    // designer or the lift's constants, so their records stay.
    if (!record || record->serializableSaveState.Instantiated || id.IsHDInstantiated() ||
        VimoSerialization::IDIsElevatorConstant(id))
      continue;
    Shared<PlaysetScene> origin = OriginalSceneOfSICC(record);
    // Without the shipped state there is nothing to tell what was removed.
    if (!origin || origin->GetOrPopulateOriginalStateDict().Empty() || !HasSICCBeenRemovedInThisVersion(origin, record))
      continue;
    Log::Warning("{} in the save of {} is no longer shipped by {}, and its record is dropped", id, scene->Title,
                 origin->Title);
    records.Remove(id);
    // The parts go with their base without being judged themselves. When the loop comes to their
    // ids, the lookup gives an empty record and skips them.
    for (const IDcomponent& part : record->Hierarchy) records.Remove(part);
    // `record` still holds the record after its removal from the table, so the wearer of dropped
    // clothes can be found through it.
    DetectNakedCharacters(record);
  }
}

void BringBackMissingShippedCharacters(Shared<PlaysetScene> scene) {
  const StateDict& original = scene->GetOrPopulateOriginalStateDict();
  StateDict& records = scene->GetOrPopulateActiveStateDict();
  for (const auto& [id, shipped] : original) {
    auto character = shipped.As<CharacterRecord>();
    // A character that has moved to the sidewalk or to another scene is found in that save and is
    // not doubled here.
    if (!character || records.Contains(id) || IsInAnySave(id)) continue;
    Log::Warning("{} was in no save, and comes back as {} ships it", id, scene->Title);
    records.Set(id, character->Clone());
    for (const IDcomponent& part : character->Hierarchy) {
      // A part that has got into some other save stays there, even though its character comes
      // back.
      if (original.Contains(part) && !IsInAnySave(part)) records.Set(part, original[part]->Clone());
    }
  }
}

bool HasInvalidSceneInHierarchy(Shared<SaveRecord> record, const StateDict& dict, bool searchOtherScenes) {
  const StateDict* table = &dict;
  // Climbs from the record to its parents until it meets an invalid scene, the top of the chain or
  // an id it has already passed.
  for (List<IDcomponent> walked; !walked.Contains(record->ID());) {
    if (!VimoSerialization::IsLocationValid(record->ID().OriginalScene)) return true;
    auto base = record.As<BaseRecord>();
    if (!base || !base->parentBaseID) return false;
    walked.Add(record->ID());

    const IDcomponent& parentId = *base->parentBaseID;
    if (!table->Contains(parentId)) {
      // The exchange uses up the permission to leave the table, so the climb changes scene once at
      // most. A parent missing after that, or without permission, does not make the record
      // invalid.
      if (!std::exchange(searchOtherScenes, false)) return false;
      const std::string& title = record->serializableSaveState.CurrentScene;
      Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(title);
      if (!scene) {
        Log::Warning("Missing current scene {0} for {1}", title, record->ID());
        return false;
      }
      table = &scene->GetOrPopulateActiveStateDict();
      if (!table->Contains(parentId)) {
        Log::Warning("Did not find {0} in scene {1}", parentId, title);
        // A current scene that lacks the parent makes the record invalid, whereas one that cannot
        // be found at all, as above, does not.
        return true;
      }
    }
    record = (*table)[parentId];
  }
  return true;  // It hangs on itself.
}

void DestroyInvalidSICCHierarchies(StateDict& dict, bool isSidewalk) {
  // Invalid records are gathered in a table of their own, because removing them here would change
  // `dict` under the loop. As it is keyed by id, a part that is found both by itself and through
  // its base stands in it once.
  StateDict invalid;
  for (const auto& [id, record] : dict) {
    if (!HasInvalidSceneInHierarchy(record, dict, false)) continue;
    invalid.Set(id, record);
    auto base = record.As<BaseRecord>();
    for (const IDcomponent& child : base ? base->Hierarchy : List<IDcomponent>()) {
      if (dict.Contains(child)) invalid.Set(child, dict[child]);
    }
  }

  for (const auto& [id, record] : invalid) {
    // The live object goes first, while the record still says whether it is worn clothes.
    if (record->MyCC) RemoveFromPlay(record, isSidewalk);
    // A record whose own scene is valid is here because of what it hangs on or belongs to, and is
    // trashed in the usual way. One whose own scene is invalid has no shipped state to go back to,
    // and is simply removed.
    if (VimoSerialization::IsLocationValid(id.OriginalScene)) {
      TrashSICC(record, dict, true);
    } else {
      // `TrashSICC` sees to this in the other branch; a plain removal has to do it itself.
      if (IsWornClothes(record)) DetectNakedCharacters(record);
      dict.Remove(id);
    }
  }
}

void DetectNakedCharacters(Shared<SaveRecord> record) {
  Shared<ItemRecord> clothes = AsClothes(record);
  if (!clothes || !clothes->parentBaseID) return;
  // Only wearers in the sidewalk's table are marked; for a character kept elsewhere nothing
  // happens.
  if (auto wearer = SidewalkTable().GetOr(*clothes->parentBaseID).As<CharacterRecord>())
    wearer->ShouldSpawnDefaultClothes = true;
}

void DetectNakedCharacters() {
  // Two passes are needed, as the clothes of a character may come after it in the table. Clothes
  // count by the base they hang on, whether or not they are marked as worn.
  std::unordered_set<IDcomponent> dressed;
  for (const auto& [id, record] : SidewalkTable()) {
    if (Shared<ItemRecord> clothes = AsClothes(record); clothes && clothes->parentBaseID)
      dressed.insert(*clothes->parentBaseID);
  }
  for (const auto& [id, record] : SidewalkTable()) {
    auto character = record.As<CharacterRecord>();
    if (character && !dressed.contains(id) && ShouldBeWearingClothes(*character))
      character->ShouldSpawnDefaultClothes = true;
  }
}

}  // namespace PlaysetSceneSaveUtils
