/*
 * Numbers the objects made at run time, gives out the shared file pool and commit, and carries out
 * resets of locations. At launch the counters start from the higher of two stored copies, and are
 * raised past the ids found in the saves if the preferences have none. Resets are queued and
 * flushed as a group, so that what leaves the locations and the removal of their files share one
 * commit. Access to the pool or the commit first waits for the save writer.
 */
#include "persistence/VimoSerialization.h"

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/SidewalkCategorySign.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"
#include "online/gifts/GiftSerializationManager.h"
#include "persistence/FilePaths.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/SaveWriter.h"
#include "persistence/SceneFile.h"
#include "persistence/StateIO.h"
#include "persistence/format/BinarySaveDataReader.h"
#include "persistence/format/PersistenceContext.h"

DESCRIBE(VimoSerialization, Behaviour);
DESCRIBE_ENUM(VimoSerialization::WorkingWithDict, Scene, Sidewalk, Elevator);

constexpr const char* kIdCounterKey = "KeloInstantiatedIDCounter";
constexpr const char* kFurnitureIdCounterKey = "KeloHDInstantiatedIDCounter";
constexpr int kPooledSaveFiles = 5;

Ref<VimoSerialization> VimoSerialization::Instance() {
  if (instance_) return instance_;
  Ref<Node> node = Node::Create("VimoSerialization");
  if (App::IsPlaying()) node->KeepAcrossScenes();
  return node->AddComponent<VimoSerialization>([](VimoSerialization& made) { instance_ = &made; });
}

// The first one made becomes the instance, whether `Instance` made it or not. A later one destroys
// its whole node, not only itself.
void VimoSerialization::OnCreate() {
  if (!instance_) instance_ = this;
  if (instance_ == this) return;
  Log::Warning("An instance of VimoSerialization already exists! Destroying self");
  Destroy(node());
}

void VimoSerialization::Init() {
  pendingResetTasks_.Clear();  // A reset that a launch must finish is on the disk, as a commit's removals.
  // The preferences can be lost, and the copy that the metadata keeps can be behind: the higher one holds.
  const auto [kept, keptFurniture] = GlobalSaveMetaData::IDCounters();
  // With 120 in the preferences and 115 in the metadata, the next id gets 121.
  instantiatedUniqueIDcounter_ = std::max(Preferences::GetInt(kIdCounterKey), kept);
  hdInstantiatedUniqueIDcounter_ = std::max(Preferences::GetInt(kFurnitureIdCounterKey), keptFurniture);
  VudizState::Persistence::PersistenceContext::OfGame();
  // Finished before the saves are scanned and leftovers removed: the scan should see the files
  // that the commit puts in place, and nothing that it still needs may be deleted as a leftover.
  DeferredWriting().FinishPendingCommit();
  // Without the key, the saves are the further evidence of which ids are taken. The scan reads
  // every save file, so it is done only then.
  if (!Preferences::Has(kIdCounterKey)) RaiseIDCountersAboveEverySave();
  DeferredWriting().RemoveLeftovers();
  StateIO::RemoveLeftovers();
}

CachedFileStreamPool& VimoSerialization::FilePool() {
  SaveWriter::Wait();  // The writer's while it writes.
  static CachedFileStreamPool pool(kPooledSaveFiles);
  return pool;
}

DeferredWritingContext& VimoSerialization::DeferredWriting() {
  SaveWriter::Wait();  // The writer's while it writes.
  static DeferredWritingContext context;
  return context;
}

// Each counter holds the last number given and is raised before use, so one at 0 gives 1 first.
// The two kinds count separately; their ids differ by the scene name even when the numbers are
// equal.
IDcomponent VimoSerialization::GetNewInstantiatedID(InstantiatedType type) {
  switch (type) {
    case InstantiatedType::Regular: return IDcomponent(INSTANTIATED, ++instantiatedUniqueIDcounter_);
    case InstantiatedType::HomeDesignerFurniture: return IDcomponent(HD_INSTANTIATED, ++hdInstantiatedUniqueIDcounter_);
  }
  throw std::out_of_range(fmt::format("instantiatedType {}", static_cast<int>(type)));
}

void VimoSerialization::RaiseIDCountersAbove(const IDcomponent& id) {
  // The number is unsigned and the counters are int, so 3000000000 is capped at 2147483647 instead
  // of turning negative, which would leave the counter too low.
  const int number = static_cast<int>(std::min<uint32_t>(id.SceneID, std::numeric_limits<int>::max()));
  // The counters only ever rise here, so records can come in any order; ids from real scenes
  // change neither.
  if (id.OriginalScene == INSTANTIATED) instantiatedUniqueIDcounter_ = std::max(instantiatedUniqueIDcounter_, number);
  if (id.OriginalScene == HD_INSTANTIATED)
    hdInstantiatedUniqueIDcounter_ = std::max(hdInstantiatedUniqueIDcounter_, number);
}

void VimoSerialization::RaiseIDCountersAboveEverySave() {
  // Saves of earlier builds keep no copy of the counters, and a location not read yet would otherwise lend its ids
  // to the things made first.
  try {
    for (const std::filesystem::path& file : FilePaths::GetAllActiveStatePaths()) {
      // Older builds still, whose files are read while a scene has no file of the current format, wrote another.
      const bool legacy = VudizState::Persistence::BinarySaveDataReader::IsBinarySaveFile(file);
      if (file.extension() != SAVE_FILE_EXTENSION && !legacy) continue;
      // Each file has its own try, so a damaged one is logged and the ids in the others still
      // count.
      try {
        if (legacy) {
          VudizState::Persistence::BinarySaveDataReader::ReadSaveData(
              Files::Read(file), VudizState::Persistence::PersistenceContext::OfGame(),
              [](Shared<SaveRecord> record) { RaiseIDCountersAbove(record->ID()); });
          continue;
        }
        for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(file)))
          RaiseIDCountersAbove(record->ID());
      } catch (const std::exception& error) {
        Log::Warning("{} tells nothing of the ids it holds: {}", file.string(), error.what());
      }
    }
  } catch (const FileError& error) {
    Log::Warning("The saves tell nothing of the ids they hold: {}", error.what());
  }
}

void VimoSerialization::StoreIDCounters() {
  Preferences::SetInt(kIdCounterKey, instantiatedUniqueIDcounter_);
  Preferences::SetInt(kFurnitureIdCounterKey, hdInstantiatedUniqueIDcounter_);
  // Counters that were not stored could make a later launch give out ids that saved objects
  // already have, so a failure is thrown rather than logged.
  if (!Preferences::Flush()) throw FileError("Could not store the id counters");
}

// Leaves the flushing to the caller where it can: the result is what still has to be written. An
// empty result means that the counters were flushed here already.
std::optional<Preferences::Unflushed> VimoSerialization::IDCountersToStore() {
  Preferences::SetInt(kIdCounterKey, instantiatedUniqueIDcounter_);
  Preferences::SetInt(kFurnitureIdCounterKey, hdInstantiatedUniqueIDcounter_);
  std::optional<Preferences::Unflushed> unflushed = Preferences::TakeUnflushed();
  if (!unflushed && !Preferences::Flush()) throw FileError("Could not store the id counters");
  return unflushed;
}

// Only queues, and a scene once however often it is asked for; `FlushResetTasks` does the work.
void VimoSerialization::QueueReset(Shared<PlaysetScene> scene) {
  if (!pendingResetTasks_.Contains(scene)) pendingResetTasks_.Add(scene);
}

// Things from elsewhere would be lost when the location's table is cleared, so they are trashed
// one by one first. The location's own records and its furniture stay and go with the table.
static void TrashForeignRecords(PlaysetScene& location) {
  StateDict& records = location.GetOrPopulateActiveStateDict();
  for (const IDcomponent& id : records.Keys()) {
    if (id.OriginalScene == location.Title || id.OriginalScene == "HD_Instantiated") continue;
    // A record may be gone by now, trashed along with something it hung on.
    if (Shared<SaveRecord> record = records.GetOr(id)) PlaysetSceneSaveUtils::TrashSICC(record, records, false);
  }
}

static void SendCharactersHomeFrom(const PlaysetScene& location) {
  StateDict& records = PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict();
  for (const Shared<SaveRecord>& record : records.Values()) {
    auto character = record.As<Character::SerializableCharacter>();
    if (!character || character->serializableSaveState.CurrentScene != location.Title) continue;
    const std::optional<IDcomponent>& carrier = character->parentBaseID;
    // A character carried by another is left to its carrier: if A carries B and both are here,
    // only A is moved. A parent that is no character in this table, such as a seat, does not count
    // as a carrier.
    if (!carrier || !records.GetOr(*carrier).Is<Character::SerializableCharacter>()) character->MoveBackToOrigin();
  }
}

void VimoSerialization::FlushResetTasks() {
  if (pendingResetTasks_.Empty()) return;
  for (const Shared<PlaysetScene>& location : pendingResetTasks_) TrashForeignRecords(*location);
  for (const Shared<PlaysetScene>& location : pendingResetTasks_) SendCharactersHomeFrom(*location);

  // What has left the locations reaches the disk in the commit that takes their files away: a reset is done whole or
  // not at all.
  WriteScenesTogether({PlaysetScene::CacheScene(), PlaysetScene::SidewalkScene()}, pendingResetTasks_);
  // Comes after the write, so that if that throws, the tables and the queue are still there for
  // another flush.
  for (const Shared<PlaysetScene>& location : pendingResetTasks_) location->ClearActiveStateDict();
  pendingResetTasks_.Clear();
}

void VimoSerialization::ResetData() {
  for (const Shared<PlaysetScene>& scene : PlaysetPlugin::GetCurrentApp()->Scenes) scene->ClearActiveStateDict();
  PlaysetScene::SidewalkScene()->ClearActiveStateDict();
  PlaysetScene::CacheScene()->ClearActiveStateDict();
  // A later flush or write must not work on scenes queued before everything was cleared.
  pendingResetTasks_.Clear();
  unwrittenScenes_.Clear();

  if (CharacterPool::HasInstance()) CharacterPool::Instance()->RemoveItemsFromCacheIfNeeded();
  instantiatedUniqueIDcounter_ = 0;
  SidewalkCategorySign::SetCurrentCategory(SidewalkCategoryID::Favourite);
  GiftSerializationManager::ResetAll();
  AvatarSerializationManager::GetSharedInstance().ResetAllCurrentOverrides();
  GlobalSaveMetaData::ClearAllData();
  GlobalSaveMetaData::Save();
}

// The pseudo-scenes count as valid though they are no locations, because ids can carry them as
// origin, as those from `GetNewInstantiatedID` do. Any other name must belong to a location of the
// app; an unknown one gives false.
bool VimoSerialization::IsLocationValid(std::string_view sceneName) {
  for (const char* pseudoScene :
       {INSTANTIATED, HD_INSTANTIATED, PlaysetPlugin::SIDE_WALK, PlaysetPlugin::CACHE_SCENE}) {
    if (sceneName == pseudoScene) return true;
  }
  Shared<PlaysetScene> scene = PlaysetPlugin::GetCurrentApp()->FindScene(sceneName);
  return scene && scene->IsLocation();
}

Ref<Node> VimoSerialization::LoadFromBundle(const std::string& path) {
  // An empty path gives null without a load being tried.
  return path.empty() ? nullptr : Assets::Load<Node>(path);
}

// Both the number and the scene must match, since objects of other scenes can have the same
// number.
bool VimoSerialization::IDIsElevatorConstant(const IDcomponent& id) {
  return (id.SceneID == ELEVATOR_FLOOR_ID || id.SceneID == ELEVATOR_SEAT_ID) &&
         PlaysetScene::IsElevatorScene(id.OriginalScene);
}
