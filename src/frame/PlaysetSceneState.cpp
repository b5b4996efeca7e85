#include "characters/Character.h"
#include "engine/storage/Files.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "frame/ShowChance.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

static bool HasLegacySaveFile(const std::string& title) {
  return Files::Disk().Exists(FilePaths::ActiveStatePathForScene(title, FilePaths::Format::Legacy));
}

StateDict& PlaysetScene::GetOrPopulateActiveStateDict() {
  if (activeStateDictPopulated_) return activeStateDict_;
  Log::Info("<color=#ff00ff>Lazy loading</color> active state dict for {}", Title);
  activeStateDictPopulated_ = true;  // The reader stores its records through this very function.
  try {
    if (!ReadActiveState()) CloneOriginalState();
  } catch (...) {
    ClearActiveStateDict();  // Or the next save would write a part of the scene over the whole.
    throw;
  }
  return activeStateDict_;
}

bool PlaysetScene::ReadActiveState() {
  std::filesystem::path legacy;
  std::optional<std::string> contents = StateIO::ReadActiveState(Title);
  if (!contents && HasLegacySaveFile(Title)) {
    // Older versions wrote another format. The next save writes the current one, which is read from then on.
    legacy = FilePaths::ActiveStatePathForScene(Title, FilePaths::Format::Legacy);
    contents = StateIO::ReadDataAtPath(legacy);
  }
  if (!contents || contents->empty()) return false;

  // What was read is what is set aside when it makes no sense.
  const std::filesystem::path file = legacy.empty() ? FilePaths::ActiveStatePathForScene(Title) : legacy;
  try {
    VimoSerialization::Instance()->ReadScene(shared_from_this(), false, *contents, legacy);
    if (IsSideWalkScene()) PlaysetSceneSaveUtils::DetectNakedCharacters();
    return true;
  } catch (const FileError&) {
    throw;  // The disk failed, which says nothing against the save.
  } catch (const NewerSaveFile& newer) {
    Log::Error(
        "The save file of {} is of a newer build ({}), which this one cannot read: it is kept aside, and {} "
        "starts afresh",
        Title, newer.what(), Title);
    StateIO::SetAsideAs(file, fmt::format("{}.version-{}{}", Title, newer.Version, file.extension().string()));
  } catch (const std::exception& error) {
    Log::Error(
        "<color=#FF00FFFF>SaveSystem: </color>LoadFromDisk(): failed reading binary stream from diff file of {}:{}\n"
        "It is set aside, and only {} starts afresh.",
        Title, error.what(), Title);
    ErrorHandlingUtils::SendDiagnosticsEvent("Read File Failed", "Error while reading scene " + Title, error.what());
    StateIO::SetAside({file});
  }
  StartAfresh();
  return true;
}

/// What another save holds stays there: a thing or a character that had left this scene is not made twice.
void PlaysetScene::StartAfresh() {
  activeStateDict_.Clear();
  List<Shared<PlaysetScene>> others = PlaysetPlugin::GetCurrentApp()->Scenes;
  others.Add(SidewalkScene());
  others.Add(CacheScene());
  others.RemoveIf([&](const Shared<PlaysetScene>& other) {
    return other.Get() == this || (!other->ActiveStateDictIsPopulated() && !other->HasActiveSaveFile());
  });
  for (const Shared<PlaysetScene>& other : others) other->GetOrPopulateActiveStateDict();

  const uint64_t order = InitialOrder();
  for (const auto& [id, record] : GetOrPopulateOriginalStateDict()) {
    if (!VimoSerialization::IsLocationValid(record->ID().OriginalScene) || activeStateDict_.Contains(id)) continue;
    auto holds = [&](const Shared<PlaysetScene>& other) { return other->GetOrPopulateActiveStateDict().Contains(id); };
    if (std::ranges::any_of(others, holds)) continue;
    activeStateDict_.Set(id, record->Clone());
    SetRandomInitialTimeStamps(id, order);
  }
  ShipAgainWhatNoSaveHolds(others);
}

/// A thing that had left its location for the file that was set aside, on a character of the sidewalk or into another
/// location, comes back where its location ships it, as what is thrown away does.
void PlaysetScene::ShipAgainWhatNoSaveHolds(const List<Shared<PlaysetScene>>& others) {
  auto inNoSave = [&](const IDcomponent& id) {
    return !activeStateDict_.Contains(id) && std::ranges::none_of(others, [&](const Shared<PlaysetScene>& other) {
      return other->GetOrPopulateActiveStateDict().Contains(id);
    });
  };
  for (const Shared<PlaysetScene>& location : others) {
    if (!location->IsLocation()) continue;
    const StateDict& shipped = location->GetOrPopulateOriginalStateDict();
    for (const auto& [id, record] : shipped) {
      auto thing = record.As<BaseRecord>();
      if (!thing || record.Is<Character::SerializableCharacter>() ||
          thing->serializableSaveState.GetTemplatePath().empty() || !inNoSave(id))
        continue;
      Log::Warning("{} was in no save, and comes back where {} ships it", id, location->Title);
      CacheScene()->PutInKeloObjectDict(record->Clone(), false);
      for (const IDcomponent& part : thing->Hierarchy) {
        if (shipped.Contains(part) && inNoSave(part)) CacheScene()->PutInKeloObjectDict(shipped[part]->Clone(), false);
      }
    }
  }
  // What a character is shipped with, and had put down in the file set aside, turns up in the storage, as the
  // belongings of a character do when they are thrown away.
  const StateDict& belongings = SidewalkScene()->GetOrPopulateOriginalStateDict();
  for (const auto& [id, record] : belongings) {
    auto thing = record.As<BaseRecord>();
    if (!thing || record.Is<Character::SerializableCharacter>() || !record->serializableSaveState.OwnedByCharacter ||
        thing->serializableSaveState.GetTemplatePath().empty() || !inNoSave(id))
      continue;
    Log::Warning("{} was in no save, and turns up in {}", id, PlaysetPlugin::STORAGE);
    for (const IDcomponent& part : thing->Hierarchy) {
      if (belongings.Contains(part) && inNoSave(part))
        CacheScene()->PutInKeloObjectDict(belongings[part]->Clone(), false);
    }
    PlaysetSceneSaveUtils::TrashSICCOwnedByCharacter(record->Clone());
  }
}

void PlaysetScene::CloneOriginalState() {
  const StateDict& original = GetOrPopulateOriginalStateDict();
  activeStateDict_.Clear();
  const uint64_t order = InitialOrder();
  for (const auto& [id, record] : original) {
    if (!VimoSerialization::IsLocationValid(record->ID().OriginalScene)) continue;
    activeStateDict_.Set(id, record->Clone());
    SetRandomInitialTimeStamps(id, order);
  }
}

/// The sidewalk's first order follows from the launch's seed, whoever ships and whatever was drawn before.
uint64_t PlaysetScene::InitialOrder() {
  uint64_t orders = Random::StreamFor(ShowChance::kSalt + 1);
  const Random::Aside aside(orders);
  const auto high = static_cast<uint64_t>(Random::Int(0, std::numeric_limits<int>::max()));
  return high << 32 ^ static_cast<uint64_t>(Random::Int(0, std::numeric_limits<int>::max()));
}

/// A character's first time on the sidewalk follows from the order and its own identity alone, so that none
/// takes another place when a character is added to the game.
void PlaysetScene::SetRandomInitialTimeStamps(const IDcomponent& id, uint64_t order) {
  if (!IsSideWalkScene()) return;
  auto character = activeStateDict_[id].As<Character::SerializableCharacter>();
  if (!character || character->IsUserCreated()) return;  // The creator's characters wait unseen for their slots.
  uint64_t own = order;
  for (const char letter : id.OriginalScene) own = (own ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  own = (own ^ id.SceneID) * 0x100000001b3;
  const Random::Aside aside(own);
  character->InteractedWithTimeStamp = Random::Float(1, 100);
}

StateDict& PlaysetScene::GetOrPopulateOriginalStateDict() {
  if (originalStateDictPopulated_) return originalStateDict_;
  std::filesystem::path path = DefaultSavePathFromSceneTitle(PlaysetPlugin::GetCurrentAppConfigurationID(), Title);
  try {
    ReadOriginalState(path);
  } catch (const std::exception& error) {
    Log::Error(
        "failed reading original save file: {}\nTry delete caches and try again on device. If you're in editor, your "
        "defaults are probably simply wrong",
        error.what());
    PlaysetPlugin::DestroyCachedOriginals();
    ReadOriginalState(path);
  }
  originalStateDictPopulated_ = true;
  return originalStateDict_;
}

void PlaysetScene::ReadOriginalState(const std::filesystem::path& path) {
  std::optional<std::string> contents = StateIO::ReadDataAtPath(path);
  if (!contents) return Log::Warning("{} scene did not find default save file at path {}", Title, path.string());
  try {
    VimoSerialization::Instance()->ReadScene(shared_from_this(), true, *contents, path);
  } catch (...) {
    ClearOriginalStateDict();
    throw;
  }
}

StateDict& PlaysetScene::AddItemsToActiveStateDict(const std::filesystem::path& path) {
  try {
    ReadOriginalState(path);
  } catch (...) {
    Log::Error("Failed to read from path {}", path.string());
    throw;
  }
  return activeStateDict_;
}

void PlaysetScene::ClearActiveStateDict() {
  activeStateDictPopulated_ = false;
  activeStateDict_.Clear();
}

void PlaysetScene::ClearOriginalStateDict() {
  originalStateDictPopulated_ = false;
  originalStateDict_.Clear();
}

void PlaysetScene::AddToActiveDict(const IDcomponent& id, Shared<SaveRecord> record) {
  activeStateDict_.Add(id, std::move(record));
}

bool PlaysetScene::RemoveFromActiveDict(const IDcomponent& id) { return activeStateDict_.Remove(id); }

void PlaysetScene::PutInKeloObjectDict(Shared<SaveRecord> record, bool originalState, bool isRead) {
  if (!App::IsPlaying()) {
    activeStateDictPopulated_ = true;
    if (!originalState || isRead || IsOnThisSideOfSidewalk(*record)) activeStateDict_.Set(record->ID(), record);
  } else if (originalState) {
    originalStateDictPopulated_ = true;
    originalStateDict_.Set(record->ID(), record);
  } else {
    GetOrPopulateActiveStateDict().Set(record->ID(), record);
  }
}

bool PlaysetScene::IsOnThisSideOfSidewalk(const SaveRecord& record) const {
  auto containers = record.MyCC->GetComponentsInParent<ComponentContainer>(Search::IncludeInactive);
  bool belongsOnSidewalk = std::ranges::any_of(containers, [](Ref<ComponentContainer> container) {
    return container->MySaveState.SideWalkCategory != SidewalkCategoryID::None;
  });
  return belongsOnSidewalk == IsSideWalkScene();
}

bool PlaysetScene::HasActiveSaveFile() const {
  VimoSerialization::DeferredWriting().FinishPendingCommit();
  return Files::Disk().Exists(FilePaths::ActiveStatePathForScene(Title)) || HasLegacySaveFile(Title);
}

std::filesystem::path PlaysetScene::DefaultSaveFilesPath() { return Files::DataFolder() / "DefaultSaveFiles"; }

std::filesystem::path PlaysetScene::DefaultSaveFilesPathForApp(const std::string& configurationId) {
  return DefaultSaveFilesPath() / configurationId;
}

std::filesystem::path PlaysetScene::DefaultSavePathFromSceneTitle(const std::string& configurationId,
                                                                  const std::string& title) {
  return DefaultSaveFilesPathForApp(configurationId) / (title + ".default" + VimoSerialization::SAVE_FILE_EXTENSION);
}
