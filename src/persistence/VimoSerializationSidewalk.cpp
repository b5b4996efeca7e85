/*
 * Fills the sidewalk with the characters of the shown category and keeps their slot numbers in
 * step while pieces come and go. LoadSideWalkObjs builds sortedInCategory_, numbers it and picks a
 * chunk. SpawnSidewalkStuff then spawns, loads and lines up the objects, and GetRightChunk and
 * GetLeftChunk repeat that for a neighbouring chunk. A record's SidewalkIndex stands for its place
 * in sortedInCategory_, with -1 for no place, so code that changes the list has to renumber the
 * records too. The lowest and highest loaded slots, which bound the next chunk, follow from the
 * same numbers.
 */
#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "creator/SideWalkCharacterFloor.h"
#include "creator/SidewalkCategorySign.h"
#include "engine/window/Screen.h"
#include "frame/PlaysetPlugin.h"
#include "persistence/VimoSerialization.h"

namespace {

using SidewalkRecord = VimoSerialization::SidewalkRecord;

StateDict& SidewalkRecords() { return PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict(); }

SidewalkCategoryID ShownCategory() { return SidewalkCategorySign::GetCurrentCategory().CategoryID; }

// Age decides first, and when it is None the record's category stands in for it.
bool IsCarriedBaby(const Character::SerializableCharacter& character) {
  bool inBabies = character.serializableSaveState.SideWalkCategory == SidewalkCategoryID::Babies;
  return character.HoldingCharacter &&
         (character.Age == AgeSetting::Baby || (character.Age == AgeSetting::None && inBabies));
}

// Favourite and UserCreatedOutfit take records of any category, the others need an exact match.
// With includeLoaded false, a record that already has its MyCC is turned down.
bool IsValidSidewalkCategoryCharacter(const Shared<SaveRecord>& record, SidewalkCategoryID category,
                                      bool includeLoaded) {
  using enum SidewalkCategoryID;
  if (!record.Is<SidewalkRecord>()) return false;
  bool admitsAll = category == Favourite || category == UserCreatedOutfit;
  if (!admitsAll && record->serializableSaveState.SideWalkCategory != category) return false;

  if (auto character = record.As<Character::SerializableCharacter>()) {
    if (character->IsUserCreatedWithoutSaveData() || BaseRecord::SICCIsInOpenScene(record)) return false;
    // Under Babies a carried baby does pass, and RecordsOfShownCategory then puts its carrier in
    // its place.
    if ((category == Favourite || category == UserCreated) && IsCarriedBaby(*character)) return false;
  }
  return includeLoaded || !record->MyCC;
}

/// The most recently played first. One who is being carried is listed through the carrier.
List<Shared<SidewalkRecord>> RecordsOfShownCategory() {
  const StateDict& records = SidewalkRecords();
  List<Shared<SidewalkRecord>> found;
  for (const auto& [id, record] : records) {
    if (!IsValidSidewalkCategoryCharacter(record, ShownCategory(), false)) continue;
    auto own = record.As<SidewalkRecord>();
    // When the lookup yields no sidewalk record for the holder, the carried one is listed itself.
    auto carrier = own->HoldingCharacter ? records.GetOr(*own->HoldingCharacter).As<SidewalkRecord>() : nullptr;
    found.Add(carrier ? carrier : own);
  }
  found.Sort([](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  return found;
}

void SetSidewalkIndexOnCharacter(int slot, SidewalkRecord& record) {
  record.SidewalkIndex = slot;
  // Each child id has to be a key of the sidewalk dictionary, since the record found is
  // dereferenced at once.
  for (const IDcomponent& child : record.Hierarchy) SidewalkRecords()[child]->SidewalkIndex = slot;
}

// Stamps slot and scene on the saved containers of the whole subtree, inactive ones too, so that
// none keeps an old slot. A slot of -1 takes the subtree off the sidewalk.
void MarkSubtree(const SidewalkObj& object, int slot, const std::string& scene) {
  for (Ref<ComponentContainer> container :
       object.GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
    if (!container->IsSaved()) continue;
    container->MySaveState.CurrentScene = scene;
    if (const Shared<SaveRecord>& record = container->MySICC()) {
      record->SidewalkIndex = slot;
      record->serializableSaveState.CurrentScene = scene;
    }
  }
}

// Tells which loaded records count for the scroll edges. A character whose holder id has data
// counts under Babies alone.
bool TakesUpSlot(const Shared<SaveRecord>& record) {
  auto standing = record.As<SidewalkRecord>();
  if (!standing || BaseRecord::SICCIsInOpenScene(record)) return false;
  return ShownCategory() == SidewalkCategoryID::Babies || !standing->HoldingCharacter ||
         !standing->HoldingCharacter->HasData();
}

}  // namespace

// A 16:9 screen (1.78) gives 7, 3:2 (1.5) gives 6 and 4:3 (1.33) gives 5. The casts keep the
// division from being cut to a whole number.
int VimoSerialization::GetChunkSize() {
  float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  return aspect > 1.55f ? 7 : aspect > 1.49f ? 6 : 5;
}

bool VimoSerialization::HasCharactersInSidewalkCategory(SidewalkCategoryID category) {
  return std::ranges::any_of(SidewalkRecords(), [&](const auto& entry) {
    return IsValidSidewalkCategoryCharacter(entry.second, category, true);
  });
}

int VimoSerialization::LoadSideWalkObjs(bool shouldLoadSidewalkObjsInCurrentScene, bool shouldPlayWalkInAnim) {
  // Wiped on all records, because those outside the shown category get no new number below and
  // would keep a slot of the former list.
  for (const auto& [id, record] : SidewalkRecords()) record->SidewalkIndex = -1;

  sortedInCategory_.Clear();
  for (const Shared<SidewalkRecord>& record : RecordsOfShownCategory()) {
    int count = sortedInCategory_.Count();
    // For A to E in sorted order the list grows as A, AB, CAB, CABD, ECABD.
    sortedInCategory_.Insert(count % 2 == 0 ? 0 : count, record);  // From the middle outwards.
  }
  int count = sortedInCategory_.Count();
  // Numbered once the list is complete, because each insertion at the front moves the others
  // along.
  for (int slot = 0; slot < count; ++slot) SetSidewalkIndexOnCharacter(slot, *sortedInCategory_[slot]);

  // With 20 characters and a chunk of 7 this is 10 - 3 = 7, so slots 7 to 13 come first. A list
  // that fits in one chunk starts at 0.
  ChunkIndex = count > GetChunkSize() ? count / 2 - GetChunkSize() / 2 : 0;
  SpawnSidewalkStuff(shouldLoadSidewalkObjsInCurrentScene, shouldPlayWalkInAnim);
  // Counted again, since TrySpawnCharacter may have added to the list meanwhile.
  return sortedInCategory_.Count();
}

void VimoSerialization::SpawnSidewalkStuff(bool loadInScene, bool walkIn) {
  BeginFill(WorkingWithDict::Sidewalk);
  containersInSidewalk_.Clear();
  SpawnSidewalkRecords(loadInScene);

  // Has to follow the spawning, because the lowest edge starts from the length of
  // sortedInCategory_, which the spawning can increase.
  ResetChunkScrollEdges();
  loadedSidewalkObjs_.Clear();
  loadedCharacters_.Clear();
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  floor->SidewalkObjsOnSidewalk.Clear();

  // A body can have been spawned, and then have been taken back for someone else.
  List<Shared<SaveRecord>> spawned;
  // Gathered into a separate list, so that changes to containersInSidewalk_ during Load cannot
  // upset the loops below. They are two loops so that PostLoadAll on one record finds Load done on
  // them all.
  for (const auto& [id, container] : containersInSidewalk_) {
    if (container && container->MySICC() && container->MySICC()->ID() == id) spawned.Add(container->MySICC());
  }
  for (const Shared<SaveRecord>& record : spawned) {
    record->Load();
    if (TakesUpSlot(record)) TrySetChunkScrollEdges(record->SidewalkIndex);
  }
  for (const Shared<SaveRecord>& record : spawned) record->PostLoadAll();

  ArrangeOnFloor(walkIn);
  StartRoutine(floor->PopulateSilhouettes());
  StartRoutine(LoadedAll());
}

// Goes in rounds: characters outside the open scene, then on request those in it, then other
// records that still have no MyCC.
void VimoSerialization::SpawnSidewalkRecords(bool loadInScene) {
  const List<Shared<SaveRecord>> records = SidewalkRecords().Values();
  auto forEachCharacter = [&](bool inOpenScene, auto spawn) {
    for (bool carried : {false, true}) {  // Carriers must be in play before those whom they carry.
      for (const Shared<SaveRecord>& record : records) {
        auto character = record.As<SidewalkRecord>();
        if (character && character->HoldingCharacter.has_value() == carried &&
            BaseRecord::SICCIsInOpenScene(record) == inOpenScene)
          spawn(character);
      }
    }
  };
  forEachCharacter(false, [](const Shared<SidewalkRecord>& record) { record->TrySpawn(); });
  if (loadInScene) forEachCharacter(true, [this](const Shared<SidewalkRecord>& record) { TrySpawnCharacter(record); });

  for (const Shared<SaveRecord>& record : records) {
    if (!record->MyCC && !record.Is<SidewalkRecord>()) record->TrySpawn();
  }
}

void VimoSerialization::TrySpawnCharacter(Shared<SidewalkRecord> record) {
  // One who is in play already needs no room, and must not be sent away for the lack of it.
  if (record->MyCC || CharacterPool::SpaceForMoreCharacters()) {
    record->TrySpawn();
    return;
  }
  if (ShownCategory() == SidewalkCategoryID::Favourite ||
      ShownCategory() == record->serializableSaveState.SideWalkCategory) {
    // The length before the addition is the place the record then gets: with 12 in the list it
    // becomes slot 12.
    SetSidewalkIndexOnCharacter(sortedInCategory_.Count(), *record);
    sortedInCategory_.Add(record);
  }
  MoveBaseSICCToSidewalk(SidewalkRecords(), record, true);
}

void VimoSerialization::ArrangeOnFloor(bool walkIn) {
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  loadedSidewalkObjs_.Sort([](auto a, auto b) { return a->MySICC()->SidewalkIndex < b->MySICC()->SidewalkIndex; });
  floor->SidewalkObjsOnSidewalk.Clear();
  for (Ref<SidewalkObj> object : loadedSidewalkObjs_) {
    floor->SidewalkObjsOnSidewalk.Add(object);
    floor->PostAdd(object, true);
  }

  floor->ReorganizeSidewalkObjs();
  if (walkIn) {
    floor->MakeSidewalkObjsWalk();
    floor->LeaveSideWalkIndexBased();
  }
  // Positions are applied last, after the floor has reorganized the row.
  for (Ref<SidewalkObj> object : loadedSidewalkObjs_)
    object->transform()->SetLocalPosition(WithZ(object->sidewalkPosition));
}

// Moves the record and its children in the data alone. Without shouldUnparent the parent ids and
// the carrier stay as they were.
void VimoSerialization::MoveBaseSICCToSidewalk(StateDict& dict, Shared<BaseRecord> record, bool shouldUnparent) {
  record->serializableSaveState.CurrentScene = PlaysetPlugin::SIDE_WALK;
  if (shouldUnparent) {
    record->NullifyParentIDs();
    if (auto character = record.As<Character::SerializableCharacter>()) character->HoldingCharacter.reset();
  }
  for (const IDcomponent& child : record->Hierarchy)
    dict[child]->serializableSaveState.CurrentScene = PlaysetPlugin::SIDE_WALK;
}

// From loaded slots 7 to 13 and a size of 7 this goes to 0. It can fall below zero: a lowest slot
// of 3 gives -4, which InsertSidewalkObjIntoChunk counts as 0.
void VimoSerialization::GetRightChunk() {
  ChunkIndex = lowestLoadedSlot_ - GetChunkSize();
  BringNewChunk();
}

void VimoSerialization::GetLeftChunk() {
  ChunkIndex = highestLoadedSlot_ + 1;
  BringNewChunk();
}

// ChunkIndex has to be set before the call. The row is emptied into the pool first, then the new
// chunk is spawned without a walk-in.
void VimoSerialization::BringNewChunk() {
  List<Ref<SidewalkObj>>& row = SideWalkCharacterFloor::Instance()->SidewalkObjsOnSidewalk;
  while (!row.Empty()) {
    if (Ref<SidewalkObj> object = row.TakeLast()) object->ReturnToPool();
  }
  CharacterPool::CharactersAvailableForReplace = Character::AllInScene;
  ResetChunkScrollEdges();
  SpawnSidewalkStuff(false, false);
}

void VimoSerialization::RemoveSidewalkObjFromChunk(Ref<SidewalkObj> object) {
  // Read before MarkSubtree overwrites it with -1.
  int slot = object->MySICC()->SidewalkIndex;
  MarkSubtree(*object, -1, PlaysetPlugin::CurrentSceneName());
  if (!sortedInCategory_.HasIndex(slot)) {
    Log::Error("Tried to remove index #{0} from AllCharSICCsSortedInCategory (length == {1})", slot,
               sortedInCategory_.Count());
  }
  sortedInCategory_.RemoveAt(slot);
  // The removed record is at -1 by now and is passed by. After slot 4 is removed, slots 5 and 6
  // become 4 and 5.
  if (!sortedInCategory_.Empty()) UpdateChunksAbove(slot, false);
}

// Leaves sortedInCategory_ and the slots of the others untouched, unlike
// RemoveSidewalkObjFromChunk.
void VimoSerialization::TakeCarriedOffSidewalk(Ref<SidewalkObj> carried) {
  MarkSubtree(*carried, -1, PlaysetPlugin::CurrentSceneName());
}

void VimoSerialization::InsertSidewalkObjIntoChunk(Ref<SidewalkObj> object, int index, bool manuallyDropped) {
  auto record = object->MySICC().As<SidewalkRecord>();
  bool isFirst = sortedInCategory_.Empty();
  if (isFirst) sortedInCategory_.Add(record);
  if (!manuallyDropped) return;

  int slot = index;
  if (isFirst) {
    ResetChunkScrollEdges();
  } else {
    // The index counts within the chunk, the slot within the whole list: index 2 in a chunk that
    // starts at 7 is slot 9. The cap turns a place past the end into an append.
    slot = std::min(index + std::max(0, ChunkIndex), sortedInCategory_.Count());
    // The shift comes before MarkSubtree, or the new record would be pushed one slot too far
    // itself.
    UpdateChunksAbove(slot, true);
    sortedInCategory_.Insert(slot, record);
  }
  MarkSubtree(*object, slot, PlaysetPlugin::SIDE_WALK);
  TrySetChunkScrollEdges(slot);
}

void VimoSerialization::UpdateChunksAbove(int slot, bool insertedSomething) {
  for (const auto& [id, record] : SidewalkRecords()) {
    if (record->SidewalkIndex >= slot) record->SidewalkIndex += insertedSomething ? 1 : -1;
  }

  const List<Ref<SidewalkObj>>& row = SideWalkCharacterFloor::Instance()->SidewalkObjsOnSidewalk;
  if (row.Empty()) {
    --highestLoadedSlot_;
    return;
  }
  ResetChunkScrollEdges();
  for (Ref<SidewalkObj> object : row) {
    // An object at -1 has no slot, and counting it would drag the lowest edge below zero.
    if (int loaded = object->MySICC()->SidewalkIndex; loaded >= 0) TrySetChunkScrollEdges(loaded);
  }
}

// The edges start crossed so that the first slot sets both: with 20 in the list they are 20 and 0,
// and slot 9 makes them 9 and 9.
void VimoSerialization::ResetChunkScrollEdges() {
  lowestLoadedSlot_ = sortedInCategory_.Count();
  highestLoadedSlot_ = 0;
}

void VimoSerialization::TrySetChunkScrollEdges(int slot) {
  lowestLoadedSlot_ = std::min(lowestLoadedSlot_, slot);
  highestLoadedSlot_ = std::max(highestLoadedSlot_, slot);
}

// The slot must lie within sortedInCategory_.
SidewalkCategoryID VimoSerialization::GetSidewalkCategoryFromSidewalkObjInCurrentSidewalk(int slot) const {
  return sortedInCategory_[slot]->serializableSaveState.SideWalkCategory;
}

SidewalkObj::AgeSetting VimoSerialization::GetSidewalkObjSilhouetteAge(int slot) const {
  return sortedInCategory_[slot]->GetSilhouetteAge();
}

// Counts over all categories, not just the shown one.
int VimoSerialization::NumberOfUnspawnedSidewalkObjs() const {
  return static_cast<int>(std::ranges::count_if(SidewalkRecords().Values(), [](const Shared<SaveRecord>& record) {
    return record.Is<SidewalkRecord>() && !record->MyCC && !BaseRecord::SICCIsInOpenScene(record);
  }));
}
