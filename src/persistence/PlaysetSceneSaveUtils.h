#pragma once

#include "persistence/StateDict.h"

class PlaysetScene;

/// Trashing, checking and repairing records in the state tables.
namespace PlaysetSceneSaveUtils {

enum class ParentRemovalAction { NotRemoved, Trash, MoveToSidewalk };

/// Takes the record out of its table, with all that hangs on it. A shipped object goes to the cache in its shipped
/// state, and a character's belonging to the storage. With `allowRemoteTrashing`, ids that are in no open table are
/// trashed when their location is next loaded.
void TrashSICC(Shared<SaveRecord> record, StateDict& dict, bool allowRemoteTrashing);
void TrashID(const IDcomponent& id, bool allowRemoteTrashing, bool searchAllScenes = false);
void TrashIDs(const List<IDcomponent>& ids);
void TrashSICCOwnedByCharacter(Shared<SaveRecord> record);
void PutResetSICCInCacheScene(Shared<SaveRecord> record);
void ResolveRemoteTrashes(Shared<PlaysetScene> scene);
/// Deals with the records whose parents are gone.
void ParseSceneForSecondaryRemoteTrash(Shared<PlaysetScene> scene);

/// If the record's parents are gone, sends it to the sidewalk, or adds its ids to `toTrash`.
void SettleOrphan(Shared<BaseRecord> record, Shared<PlaysetScene> scene, bool checkIfParentWillBeRemoved,
                  List<IDcomponent>& toTrash);
/// What must become of a record, given the state of its chain of parents.
ParentRemovalAction ParentRemovedAction(Shared<BaseRecord> record, Shared<PlaysetScene> scene,
                                        bool checkIfParentWillBeRemoved);
/// The scene whose original table holds the record's shipped twin.
Shared<PlaysetScene> OriginalSceneOfSICC(Shared<SaveRecord> record);
bool HasSICCBeenRemovedInThisVersion(Shared<PlaysetScene> originalScene, Shared<SaveRecord> record);
bool IsSidewalkBaseSBCC(Shared<BaseRecord> record);
bool DoesSICCHierarchyMatchTemplateHierarchy(Shared<BaseRecord> record, Shared<PlaysetScene> scene);
/// Copies a shipped object's records into the scene's active table.
void CopySICCHierarchyFromOriginalScene(const IDcomponent& id, Shared<PlaysetScene> scene);
/// For a fixed object whose record the save lacks, as when a later build added it: its shipped record, and those of
/// its parts that the save lacks too, go into the active table, with a warning. Empty when the scene ships none.
Shared<SaveRecord> TakeShippedRecord(PlaysetScene& scene, const IDcomponent& id);
/// For a fixed object whose saved record lacks parts that the location ships, as when a later build added them: they
/// join its list of parts, and their shipped records go into the active table, with a warning.
void TakeShippedParts(PlaysetScene& scene, BaseRecord& record);
/// Drops, with a warning, the records of shipped objects that this build no longer ships.
void DropRecordsOfRemovedObjects(Shared<PlaysetScene> scene);
/// Gives back, with a warning, the shipped characters that are in no save, such as those that a later build added.
void BringBackMissingShippedCharacters(Shared<PlaysetScene> scene);

/// Whether the record, or one that it hangs on, comes from a scene that is no location of this app.
bool HasInvalidSceneInHierarchy(Shared<SaveRecord> record, const StateDict& dict, bool searchOtherScenes);
void DestroyInvalidSICCHierarchies(StateDict& dict, bool isSidewalk);

/// If the record is of clothes, has their wearer spawn with default ones.
void DetectNakedCharacters(Shared<SaveRecord> record);
/// Has every character that wears nothing spawn with default clothes.
void DetectNakedCharacters();

}  // namespace PlaysetSceneSaveUtils
