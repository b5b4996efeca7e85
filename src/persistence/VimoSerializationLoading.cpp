/*
 * Turns save file contents into records and records into the live objects of a location as it
 * opens. `ReadScene` fills the state tables, which `ReadAhead` can have done early, and
 * `CopyAhead` can make template copies over several calls before the build. `LoadVudiz` then
 * builds the location, the elevator and the sidewalk in that order: objects placed in the scene
 * are bound to their records, the other records spawn, and only then does everything load. The
 * table of containers in play is what these steps share. `LoadedAll` completes the work a frame
 * later, when depth, hidden objects and clothes are settled, and closes the fill that `BeginFill`
 * opened.
 */
#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/HairSpot.h"
#include "creator/SideWalkCharacterFloor.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkController.h"
#include "engine/render/Camera.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/LoadVudizHandler.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "persistence/Diagnostics.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/VimoSaveMigration.h"
#include "persistence/VimoSerialization.h"
#include "persistence/format/BinarySaveDataReader.h"
#include "persistence/format/HomeDesignerEncoders.h"
#include "persistence/format/JsonSaveDataReader.h"
#include "placement/CollisionArea.h"
#include "presentation/camera/ScrollingBackground.h"

namespace {

/// Trashed objects come back to the location that ships them, and a character's belongings to the storage.
void PopulateWithCachedTrashedCCs(PlaysetScene& location) {
  // A trashed object moves: it is entered in this location's table and taken out of the cache. A
  // character's belonging in the storage is entered in the storage's table while the cache keeps
  // its entry, so both then hold the same shared record.
  StateDict& cache = PlaysetScene::CacheScene()->GetOrPopulateActiveStateDict();
  StateDict& records = location.GetOrPopulateActiveStateDict();
  for (const IDcomponent& id : cache.Keys()) {
    Shared<SaveRecord> record = cache[id];
    const SaveState::SerializableSaveState& state = record->serializableSaveState;
    if (!state.OwnedByCharacter && state.IDComponent.OriginalScene == location.Title) {
      records.Set(id, record);
      cache.Remove(id);
    } else if (state.OwnedByCharacter && state.CurrentScene == PlaysetPlugin::STORAGE &&
               location.Title == PlaysetPlugin::STORAGE) {
      records.Set(id, record);
    }
  }
}

[[noreturn]] void FailForMissingRecord(const ComponentContainer& container, const PlaysetScene& location) {
  const IDcomponent& id = container.MySaveState.MyID;
  Shared<PlaysetScene> holder;
  // Searched only for the message: `holder` receives the scene whose table has the id, and stays
  // empty when no table has it.
  PlaysetPlugin::FindSerializableInAnyDictionary(id, holder);
  throw std::runtime_error(fmt::format(
      "{} with id {} was not in save file but existed in scene! Active scene: {}, location: {}, found in: {}",
      container.node()->Path(), id, Scenes::ActiveName(), location.Title, holder ? holder->Title : "none"));
}

void SpawnRecordsOf(PlaysetScene& scene) {
  for (const Shared<SaveRecord>& record : scene.GetOrPopulateActiveStateDict().Values()) record->TrySpawn();
}

// Loads in two passes, so that each `PostLoadAll` finds the `Load` of all these containers behind
// it. Merging the loops would let an early container meet later ones that are still unloaded. An
// empty reference is skipped, but a container without a record stops the whole load.
void LoadRecordsOf(const List<Ref<ComponentContainer>>& containers) {
  for (Ref<ComponentContainer> container : containers) {
    if (!container) continue;
    if (!container->MySICC()) throw std::runtime_error("SICC was null for " + container->node()->Path());
    container->MySICC()->Load();
  }
  for (Ref<ComponentContainer> container : containers) {
    if (container) container->MySICC()->PostLoadAll();
  }
}

/// One carried by an object that finished loading first (a baby in the arm of a grown-up who came in before it) is
/// counted among what its carriers carry, as it would be had it been put there in play.
void JoinLoadedCarriers(ComponentContainer& container) {
  if (!dynamic_cast<Character*>(&container)) return;  // Only characters come in after those who carry them.
  List<Ref<ComponentContainer>> carriers;
  container.GetAllParentBaseObjects(carriers);
  for (Ref<ComponentContainer> carrier : carriers) {
    // A carrier whose turn is still to come fills its own list from its record in `FinishLoading`,
    // so only those already finished need the addition.
    if (carrier->LoadedThis != ComponentContainer::LoadType::LOADED) continue;
    List<Ref<ComponentContainer>>& carried = carrier->DepthSorting.AttachedBases;
    ListExtensions::AddDistinct(carried, Ref<ComponentContainer>(&container));
    // What the newcomer carries counts as carried by its carrier too, so the newcomer's own list
    // must be filled before this runs.
    for (Ref<ComponentContainer> below : container.DepthSorting.AttachedBases)
      ListExtensions::AddDistinct(carried, below);
    // In the order that the carrier saved them, so that its next save writes the same.
    auto carrierRecord = carrier->MySICC().As<BaseRecord>();
    if (!carrierRecord) continue;
    const List<IDcomponent>& saved = carrierRecord->SerializableDepthSort.AttachedBases;
    // The rank is the place in the carrier's saved list, and bases that are not in it share the
    // rank after the last. With A, B, C saved and C, X, A carried, the ranks are 2, 3, 0 and the
    // result is A, C, X. The stable sort keeps several unsaved ones in the order they were added.
    auto rank = [&](Ref<ComponentContainer> base) {
      const int index = saved.IndexOf(base->MySaveState.MyID);
      return index < 0 ? saved.Count() : index;
    };
    std::ranges::stable_sort(carried, {}, rank);
  }
}

// Runs the base object's steps once: `LoadedThis` keeps a second call from attaching again. The
// late attachments come before `JoinLoadedCarriers`, which passes them on to the carriers, and an
// object saved as inactive is hidden only after both.
void FinishLoading(ComponentContainer& container) {
  auto record = container.MySICC().As<BaseRecord>();
  if (record && container.IsBase() && container.LoadedThis != ComponentContainer::LoadType::LOADED) {
    record->SerializableDepthSort.LateLoadAttachedBases(container.DepthSorting);
    JoinLoadedCarriers(container);
    if (!record->IsActive) container.node()->SetActive(false);
  }
  container.LoadedThis = ComponentContainer::LoadType::LOADED;
}

/// Whether a camera there shows the location. In play its middle never leaves what the camera may show.
bool IsInLocation(float cameraX) {
  // Needed for locations without a touch area, where the next check accepts every number: a NaN or
  // infinite position would otherwise reach the camera.
  if (!std::isfinite(cameraX)) return false;
  Ref<ScrollingBackground> scrolling = ScrollingBackground::GetInstance();
  if (!scrolling || !scrolling->touchArea) return true;
  // Being inside one of the two areas is enough, edges included. With areas from -10 to 10 and
  // from 12 to 20, 15 is accepted and 11 is refused.
  return std::ranges::any_of(std::array{scrolling->touchArea, scrolling->alternativeTouchArea}, [&](auto area) {
    return area && cameraX >= area->GetLeftmostVudizPoint().x && cameraX <= area->GetRightmostVudizPoint().x;
  });
}

}  // namespace

void VimoSerialization::ReadScene(Shared<PlaysetScene> scene, bool isOriginalState, std::string_view contents,
                                  const std::filesystem::path& file) {
  using namespace VudizState::Persistence;
  EncoderOverridingPersistenceContext context(PersistenceContext::OfGame());
  HomeDesignerIDComponentEncoder furnitureIds;
  HomeDesignerSaveStateEncoder furnitureStates(furnitureIds.TemplateGuidLookup);
  // Only the shipped file of a home designer scene is read with the furniture encoders; its active
  // state goes through the game's usual ones. The state encoder is built from the id encoder's
  // lookup, so the id encoder has to be declared first.
  if (isOriginalState && scene->IsHomeDesignerScene()) {
    context.RegisterOverridingEncoder(TypeOf<IDcomponent>(), furnitureIds);
    context.RegisterOverridingEncoder(TypeOf<SaveState::SerializableSaveState>(), furnitureStates);
  }

  // A file that breaks off half-way must leave no records behind in the tables of other scenes.
  List<Shared<SaveRecord>> records;
  auto collect = [&](Shared<SaveRecord> record) { records.Add(record); };
  SaveFileMetadata metadata;
  if (BinarySaveDataReader::IsBinarySaveFile(file)) {
    metadata = BinarySaveDataReader::ReadSaveData(contents, context, collect);
  } else {
    const std::string json = Gzip::Decompress(contents);
    if (!isOriginalState) {
      // The version is read on its own before any record is decoded, so a file at version 40
      // throws here while one at 39 is read on. Shipped files are not checked.
      const int version = JsonSaveDataReader::ReadVersion(json);
      if (version > CURRENT_SAVE_FILE_VERSION) throw NewerSaveFile(version);
    }
    metadata = JsonSaveDataReader::ReadSaveData(json, context, collect);
  }
  for (const Shared<SaveRecord>& record : records) SaveRecord::SelectSaveDict(record, scene, isOriginalState, true);
  // The shipped state is kept as it was read: it raises no id counters and gets no repair or
  // migration.
  if (isOriginalState) {
    scene->HighestID = metadata.HighestId;
    return;
  }
  // Done before the repairs and migration below, so that an id handed out from here on cannot
  // repeat one in this file.
  for (const Shared<SaveRecord>& record : records) RaiseIDCountersAbove(record->ID());

  PlaysetSceneSaveUtils::DestroyInvalidSICCHierarchies(scene->GetOrPopulateActiveStateDict(), scene->IsSideWalkScene());
  // Any version but the current one goes through migration; a file at 39 gets only the two repairs
  // in the other branch.
  if (metadata.VersionNumber != CURRENT_SAVE_FILE_VERSION) {
    VimoSaveMigration::DoMigration(scene, metadata.VersionNumber);
  } else {
    PlaysetSceneSaveUtils::DropRecordsOfRemovedObjects(scene);
    // The cache ships nothing, and has no shipped file to read.
    if (!scene->IsLocation() && !scene->IsCacheScene()) PlaysetSceneSaveUtils::BringBackMissingShippedCharacters(scene);
  }
}

void VimoSerialization::ReadAhead(std::string_view title) {
  Shared<PlaysetScene> location = PlaysetPlugin::GetPlaysetScene(title);
  if (!location || !location->IsLocation() || location->ActiveStateDictIsPopulated()) return;
  try {
    // Called for its side effect: asking for the table is what reads it. The check above makes a
    // second call for the same location do nothing.
    location->GetOrPopulateActiveStateDict();
  } catch (const std::exception&) {
    // The tables stay unread: the build reads them again, and deals with what fails as it always does.
  }
}

bool VimoSerialization::CopyAhead(std::string_view title, int most) {
  // A new title starts over; the same title resumes at `copiedAhead_`. If the location's table is
  // not read yet, the list stays empty and the call reports that all is copied, and later calls
  // with this title do not look again.
  if (copiesAheadFor_ != title) {
    DiscardCopiesAhead();
    copiesAheadFor_ = title;
    Shared<PlaysetScene> location = PlaysetPlugin::GetPlaysetScene(title);
    if (location && location->IsLocation() && location->ActiveStateDictIsPopulated())
      toCopyAhead_ = location->GetOrPopulateActiveStateDict().Values();
  }
  // `most` counts copies made, not records passed over. With 25 records that all need a copy and
  // `most` at 10, three calls make 10, 10 and 5 copies and return false, false and true. If
  // copying throws, the cursor has not moved, so the next call tries the same record again.
  for (; copiedAhead_ < toCopyAhead_.Count() && most > 0; ++copiedAhead_) {
    const Shared<SaveRecord>& record = toCopyAhead_[copiedAhead_];
    // Records that already have a container need no copy. The qualified call runs `BaseRecord`'s
    // own `ShouldSpawn`, even where a derived record overrides it.
    const auto base = record.As<BaseRecord>();
    // Whether it spawns at all is known only as the location is built: one that does not has its copy thrown away.
    if (!base || base->MyCC || !base->BaseRecord::ShouldSpawn()) continue;
    const Ref<Node> original = base->TemplateToCopy();
    if (!original) continue;
    // Copied first: a copy that throws leaves nothing of itself in the tables.
    const Ref<Node> copy = engine::CopyAhead(original);
    // The index noted is the place that the copy takes in `copiesAhead_` two lines below, so
    // nothing may be added to that list in between.
    copyAheadOf_.emplace_back(record.Get(), copiesAhead_.size());
    copyAheadOfSorted_ = false;
    copiesAhead_.push_back({record, original, copy});
    --most;
  }
  return copiedAhead_ >= toCopyAhead_.Count();
}

// Looks first at the copy after the last one taken, which costs no search while the build follows
// record order. With copies for A, B, C and a build that skips A, the request for B misses at 0,
// is found at 1 by the sorted lookup and moves the cursor to 2, where C matches directly.
Ref<Node> VimoSerialization::TakeCopyAhead(const SaveRecord& record, Ref<Node> original) {
  size_t at = nextCopyAhead_;
  if (at >= copiesAhead_.size() || copiesAhead_[at].Record.Get() != &record) {
    if (!std::exchange(copyAheadOfSorted_, true)) std::ranges::sort(copyAheadOf_);
    const auto found =
        std::ranges::lower_bound(copyAheadOf_, &record, std::less{}, &decltype(copyAheadOf_)::value_type::first);
    // A record without a copy leaves the cursor where it was, so the next record in turn is still
    // found at once.
    if (found == copyAheadOf_.end() || found->first != &record) return {};
    at = found->second;
  }
  nextCopyAhead_ = at + 1;
  CopyMadeAhead& made = copiesAhead_[at];
  // Taking empties the slot, so the copy is handed out once and `DiscardCopiesAhead` no longer
  // holds it.
  const Ref<Node> copy = std::exchange(made.Copy, {});
  // A copy of another template than the one now asked for is of no use: it is thrown away and the
  // caller gets an empty reference.
  if (made.Original == original) return copy;
  Discard(copy);
  return {};
}

// The copies, the lookup by address and the cursors are only valid together, so all are reset at
// once. Clearing the title makes the next `CopyAhead` start afresh, even for the same location.
void VimoSerialization::DiscardCopiesAhead() {
  for (CopyMadeAhead& made : copiesAhead_) Discard(std::exchange(made.Copy, {}));
  copiesAhead_.clear();
  copyAheadOf_.clear();
  copyAheadOfSorted_ = true;
  nextCopyAhead_ = 0;
  toCopyAhead_.Clear();
  copiedAhead_ = 0;
  copiesAheadFor_.clear();
}

void VimoSerialization::LoadVudiz() {
  // Stays empty until every step below has succeeded. `Tick` times no save while it is empty, so a
  // location that is half built is not saved on the timer.
  builtScene_ = nullptr;
  liveObjectsDistrusted_ = false;
  try {
    try {
      // Resets come before the build because they change the tables that it spawns from.
      FlushResetTasks();
    } catch (const FileError& error) {
      // The resets wait for the next save; the location is built as its tables stand.
      Log::Warning("The locations to reset are not reset yet: {}", error.what());
    }
    Diagnostics::Save();
    Preferences::Flush();
    BuildLocation(PlaysetPlugin::CurrentScene());
    TryLoadElevator();
    SetSidewalk();
  } catch (...) {
    DiscardCopiesAhead();
    // After a failed build the live objects may be incomplete, and a save taken from them would
    // replace good records. The next `LoadVudiz` lifts this again.
    DistrustLiveObjects();
    throw;
  }
  builtScene_ = Scenes::Find<LoadVudizHandler>();
  IsLoaded = true;
}

void VimoSerialization::BuildLocation(Shared<PlaysetScene> location) {
  BeginFill(WorkingWithDict::Scene);
  ComponentContainersInPlay.Clear();
  containersInElevator_.Clear();

  // The order matters: records that return from the trash must be in the table before anything is
  // bound or spawned. Placed containers get their records before the rest spawns, and unused
  // copies can go only after spawning. Loading comes last, when every container of the location
  // exists.
  PlaysetSceneSaveUtils::ResolveRemoteTrashes(location);
  PopulateWithCachedTrashedCCs(*location);
  BindPlacedContainers(*location);
  SpawnRecordsOf(*location);
  DiscardCopiesAhead();
  LoadRecordsOf(ComponentContainersInPlay.Values());

  std::optional<float> cameraX = GlobalSaveMetaData::TryGetCameraPositionForScene(location->Title);
  Ref<Camera> camera = Camera::Main();
  // Without a saved position the camera stays where the scene has it. Otherwise only its x is
  // restored, and only if it lies in the location.
  if (!camera || !cameraX) return;
  if (IsInLocation(*cameraX)) return CSTransform::SetX(camera->transform(), *cameraX);
  Log::Warning(
      "The camera's saved place in {}, {}, is not in the location: the camera starts where the location puts it",
      location->Title, *cameraX);
}

void VimoSerialization::BindPlacedContainers(PlaysetScene& location) {
  for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>()) {
    if (!container->IsSaved()) {
      SetupDepth(container);
      continue;
    }
    // Every saved container is entered in play, but only base objects go on to need a record of
    // their own.
    ComponentContainersInPlay.Set(container->MySaveState.MyID, container);
    if (!container->IsBase()) continue;

    // The active table is asked first, then the shipped state. An object placed in the scene that
    // neither knows ends the build with an error.
    Shared<SaveRecord> record = location.GetOrPopulateActiveStateDict().GetOr(container->MySaveState.MyID);
    if (!record) record = PlaysetSceneSaveUtils::TakeShippedRecord(location, container->MySaveState.MyID);
    if (!record) FailForMissingRecord(*container, location);
    if (!record.Is<BaseRecord>())
      throw std::runtime_error(fmt::format("The record of {} is no base record", container->node()->Path()));
    PlaysetSceneSaveUtils::TakeShippedParts(location, *record.As<BaseRecord>());
    BaseRecord::InitLoading(container, record.As<BaseRecord>());
  }
}

// Must follow `BuildLocation`, which empties the elevator's table. Elevator containers are entered
// in the main table too, but only the elevator's own are loaded here, so the location's are not
// loaded twice.
void VimoSerialization::TryLoadElevator() {
  Shared<PlaysetScene> elevator = PlaysetPlugin::CurrentElevatorScene();
  if (!elevator) return;
  BeginFill(WorkingWithDict::Elevator);
  PlaysetSceneSaveUtils::ResolveRemoteTrashes(elevator);
  SpawnRecordsOf(*elevator);
  LoadRecordsOf(containersInElevator_.Values());
}

void VimoSerialization::SetSidewalk() {
  // Without a sidewalk floor there is no row to fill, so the finishing pass is started directly.
  if (!SideWalkCharacterFloor::Instance()) {
    StartRoutine(LoadedAll());
  } else if (LoadingManager::PreviousSceneName == PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE &&
             HasCharactersInSidewalkCategory(SidewalkCategoryID::UserCreated) &&
             Scenes::ActiveName() != PlaysetPlugin::CHARACTER_CREATOR_SCENE) {
    // On the way back from the character creator tool the sidewalk opens at the user's own
    // characters, provided there are some and the active scene is not the creator scene.
    SidewalkController::Instance->DelayedSidewalkOpening(SidewalkCategoryID::UserCreated);
  } else if (LoadSideWalkObjs(true, true) == 0) {
    // A count of 0 means the current category put nobody on the sidewalk, so the sign is told to
    // switch category.
    SidewalkCategorySign::Instance->SwitchCategoryWithParams({.ShouldLoadSidewalkObjsInCurrentScene = true});
  }
}

void VimoSerialization::BeginFill(WorkingWithDict dict) {
  ShouldFillComponentContainersInPlay = true;
  CurrentWorkingCCDict = dict;
}

Routine VimoSerialization::LoadedAll() {
  co_await NextFrame();
  if (auto floor = SideWalkCharacterFloor::Instance()) floor->DepthSorting.Sort();
  for (Ref<ComponentContainer> container : ComponentContainersInPlay.Values()) {
    if (container) Guarded([&] { FinishLoading(*container); });
  }
  // A character that its location keeps off the sidewalk was loaded before the sidewalk's fill, which starts the
  // list afresh: it is made ready here too.
  List<Ref<Character>> characters = loadedCharacters_.Copy();
  // The list is a copy, so characters added here do not end up in `loadedCharacters_`. The
  // `Contains` check keeps one that is already there from being dressed twice.
  for (Ref<ComponentContainer> container : ComponentContainersInPlay.Values()) {
    const auto character = container.As<Character>();
    if (character && character->MySaveState.SideWalkCategory == SidewalkCategoryID::None &&
        !characters.Contains(character))
      characters.Add(character);
  }
  for (Ref<Character> character : characters) {
    if (character && character->FrontHairSpot) character->FrontHairSpot->Setup(character);
    if (character) character->WearOwnClothes();
  }
  if (CharacterPool::HasInstance()) CharacterPool::Instance()->ReplacedSICCs.Clear();
  // The fill ends before the event is raised, so what a listener spawns is not entered in the
  // tables as part of this load.
  ShouldFillComponentContainersInPlay = false;
  OnLoadedAll.RaiseGuarded();
}

// The main table takes everything, and the elevator's and sidewalk's tables each hold their own
// part of it as well. An id entered again replaces the container held before.
void VimoSerialization::AddToComponentContainersInPlay(const IDcomponent& id, Ref<ComponentContainer> container) {
  ComponentContainersInPlay.Set(id, container);
  if (CurrentWorkingCCDict == WorkingWithDict::Elevator) containersInElevator_.Set(id, container);
  if (CurrentWorkingCCDict == WorkingWithDict::Sidewalk) containersInSidewalk_.Set(id, container);
}

void VimoSerialization::RemoveCC(Ref<ComponentContainer> container) {
  if (instance_) instance_->ComponentContainersInPlay.Remove(container->MySaveState.MyID);
}

void VimoSerialization::SetupDepth(Ref<ComponentContainer> container) {
  if (!container->IsBase()) return;
  DepthSort& sorter = container->DepthSorting;
  // A base object inside another container is sorted by that parent; one at the top level
  // registers for itself and then works out its own thickness.
  if (Ref<ComponentContainer> parent = container->ParentContainer())
    return sorter.AttachToParentDepthSorter(parent->transform());
  sorter.OverrideAddToBaseDepthHandlers();
  sorter.CalculateBaseThickness();
}
