#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/SideWalkCharacterFloor.h"
#include "engine/render/Camera.h"
#include "engine/storage/Gzip.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/LoadVudizHandler.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDShowHideCharacters.h"
#include "online/gifts/GiftSerializationManager.h"
#include "persistence/Diagnostics.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/SaveWriter.h"
#include "persistence/SceneFile.h"
#include "persistence/StateIO.h"
#include "persistence/UniqueIDcounter.h"
#include "persistence/VimoSerialization.h"
#include "persistence/format/JsonSaveDataWriter.h"
#include "persistence/format/PersistenceContext.h"

namespace {

/// Lets the next save save again what this one saved: `containers`, those that it looked at.
void AllowSavingAgain(const List<Ref<ComponentContainer>>& containers) {
  for (Ref<ComponentContainer> container : containers) {
    if (!container) continue;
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

/// The writes of one save. Each file that the disk fails costs only itself; the first failure is kept, first in the
/// order in which the save came to its writes, whenever each was made, and on whichever thread.
class VimoSerialization::DiskWrites {
 public:
  /// A place in that order for a write made later.
  int Next() {
    std::lock_guard lock(mutex_);
    return next_++;
  }
  template <class Write>
  void Try(Write&& write) {
    TryAt(Next(), std::forward<Write>(write));
  }
  template <class Write>
  void TryAt(int place, Write&& write) {
    try {
      write();
    } catch (const FileError&) {
      std::lock_guard lock(mutex_);
      if (!failure_ || place < failedAt_) failure_ = std::current_exception(), failedAt_ = place;
    }
  }
  bool Failed() const {
    std::lock_guard lock(mutex_);
    return failure_ != nullptr;
  }
  [[noreturn]] void Rethrow() const {
    std::exception_ptr failure;
    {
      std::lock_guard lock(mutex_);
      failure = failure_;
    }
    std::rethrow_exception(failure);
  }

 private:
  mutable std::mutex mutex_;
  std::exception_ptr failure_;
  int failedAt_ = 0;
  int next_ = 0;
};

/// The files of a save made while the location is played, which no frame could write whole. The frame after the one
/// that saved the objects hands the small files to the writer and notes which records each scene's file holds, as
/// they stand in that frame; the frames after write the texts of a few records each, threads of their own deflate
/// each text once it is written, and the writer commits them once they are deflated. The frame after that finds it
/// done.
struct VimoSerialization::SaveInPlayFiles {
  /// Records written into the texts in one frame: a few milliseconds' work.
  static constexpr int kRecordsPerFrame = 400;

  struct SceneText {
    Shared<PlaysetScene> scene;
    List<Shared<SaveRecord>> records;
    VudizState::Persistence::SaveFileMetadata metadata;
    std::unique_ptr<VudizState::Persistence::JsonSaveDataWriter> writer;
    int written = 0;
    std::future<std::string> bytes;
  };
  /// What the writer commits: nothing of the game's, so that the game plays on beside it.
  struct Commit {
    /// The id counters, which reach the disk before any file that uses their ids.
    std::optional<Preferences::Unflushed> preferences;
    bool preferencesWritten = false;
    std::vector<std::pair<std::filesystem::path, std::future<std::string>>> scenes;
    std::optional<std::string> gifts;
    bool done = false;
  };

  DiskWrites disk;
  List<Shared<PlaysetScene>> scenes;  ///< To be written in one commit, with what earlier saves failed to write.
  std::vector<FileBeside> waiting;    ///< The small files, which belong to no commit: the writer's once handed.
  bool ready = false;                 ///< Once the save that began it is over.
  bool begun = false;
  bool handed = false;  ///< All that it writes is the writer's.
  List<Shared<PlaysetScene>> together;
  std::vector<SceneText> texts;
  size_t texting = 0;  ///< The first text that is not yet written whole.
  std::optional<std::string> gifts;
  /// The writer's once handed, until it is done.
  Commit commit;
  bool commitHanded = false;
};

void VimoSerialization::FinishSaveInPlay() {
  if (instance_ && instance_->filesInPlay_) instance_->CarryOnSaveInPlay(SaveInPlayUntil::FilesAreWritten);
}

void VimoSerialization::FinishTextsInPlay() {
  if (instance_ && instance_->filesInPlay_) instance_->CarryOnSaveInPlay(SaveInPlayUntil::TextsAreMade);
}

void VimoSerialization::CarryOnSaveInPlay(SaveInPlayUntil until) {
  const Shared<SaveInPlayFiles> files = filesInPlay_;
  if (!files || !files->ready) return;
  if (!files->handed) {
    const bool now = until != SaveInPlayUntil::FrameIsOver;
    // Whatever fails costs this save's files: they wait in memory for the next save. A small file that failed costs
    // itself alone, as in any save, whenever the writer came to it: the scenes' files are written all the same.
    auto failed = [&](auto&& work) {
      bool threw = false;
      files->disk.Try([&] {
        try {
          work();
        } catch (...) {
          threw = true;
          FailedToWrite(files->together);
          throw;
        }
      });
      return threw;
    };
    if (!files->begun) {
      files->begun = true;
      // The small files go to the writer at once: they wait for nothing.
      for (const FileBeside& file : files->waiting) FilePool().Close(file.file);
      SaveWriter::Hand([waiting = &files->waiting] { WriteBeside(*waiting); });
      files->together = ScenesTogether(files->scenes, {});
      if (failed([&] { BeginTextsInPlay(*files); })) files->handed = true;
      if (!files->handed && !now) return;
    }
    if (!files->handed) {
      int budget = now ? std::numeric_limits<int>::max() : SaveInPlayFiles::kRecordsPerFrame;
      if (failed([&] { WriteTextsInPlay(*files, budget); })) files->handed = true;
    }
    if (!files->handed) {
      if (files->texting < files->texts.size()) return;
      HandCommitInPlay(*files);
      files->handed = true;
    }
    // The frame that hands the last of it over does not wait to see it done.
    if (until == SaveInPlayUntil::FrameIsOver) return;
  }
  if (until == SaveInPlayUntil::TextsAreMade) return;
  if (until == SaveInPlayUntil::FilesAreWritten) SaveWriter::Wait();
  if (SaveWriter::IsBusy()) return;
  EndSaveInPlay();
}

void VimoSerialization::BeginTextsInPlay(SaveInPlayFiles& files) {
  // No file may hold an id that the next run would hand out again.
  files.commit.preferences = IDCountersToStore();
  for (const Shared<PlaysetScene>& scene : files.together) {
    if (!scene->ActiveStateDictIsPopulated()) continue;
    SaveInPlayFiles::SceneText& text = files.texts.emplace_back();
    text.scene = scene;
    text.records = scene->GetOrPopulateActiveStateDict().Values();
    text.metadata = {CURRENT_SAVE_FILE_VERSION, scene->HighestID};
    text.writer = std::make_unique<VudizState::Persistence::JsonSaveDataWriter>(
        VudizState::Persistence::PersistenceContext::OfGame());
    text.writer->Begin(text.metadata);
  }
  // The gift file tells which gifts have their items in the locations, as the records have them now.
  files.gifts = GiftSerializationManager::FileContents();
}

void VimoSerialization::WriteTextsInPlay(SaveInPlayFiles& files, int budget) {
  for (; files.texting < files.texts.size(); ++files.texting) {
    SaveInPlayFiles::SceneText& text = files.texts[files.texting];
    for (; text.written < text.records.Count(); ++text.written, --budget) {
      if (budget <= 0) return;
      text.writer->WriteRecord(text.records[text.written]);
    }
    auto deflate = [whole = text.writer->End(text.metadata)] { return Gzip::Compress(whole); };
    text.writer.reset();
    text.records = {};
    try {
      text.bytes = std::async(std::launch::async, std::move(deflate));
    } catch (const std::system_error&) {
      text.bytes = std::async(std::launch::deferred, std::move(deflate));  // Deflated when it is committed.
    }
  }
}

void VimoSerialization::HandCommitInPlay(SaveInPlayFiles& files) {
  SaveInPlayFiles::Commit& commit = files.commit;
  for (SaveInPlayFiles::SceneText& text : files.texts)
    commit.scenes.emplace_back(FilePaths::ActiveStatePathForScene(text.scene->Title), std::move(text.bytes));
  commit.gifts = std::move(files.gifts);
  files.commitHanded = true;
  // After the small files, as it was handed them; the id counters reach the disk before any file that uses their ids.
  SaveWriter::Hand([&commit, &disk = files.disk] {
    disk.Try([&] {
      if (commit.preferences) Preferences::Write(*commit.preferences);
      commit.preferencesWritten = true;
      SceneBytes contents;
      for (auto& [file, bytes] : commit.scenes) contents.emplace_back(file, [&bytes = bytes] { return bytes.get(); });
      CommitFiles(contents, commit.gifts);
      commit.done = true;
    });
  });
}

void VimoSerialization::EndSaveInPlay() {
  SaveWriter::Wait();  // Nothing of it is the writer's any more.
  const Shared<SaveInPlayFiles> files = std::exchange(filesInPlay_, nullptr);
  if (!files->begun) {
    for (const FileBeside& file : files->waiting) FilePool().Close(file.file);
    WriteBeside(files->waiting);
  }
  TellWritten(files->waiting);
  if (files->commit.preferences && !files->commit.preferencesWritten) Preferences::Unwritten();
  if (files->commitHanded) files->commit.done ? ForgetWrittenScenes() : FailedToWrite(files->together);
  TellOfSave(files->disk);
}

bool VimoSerialization::CanSaveLiveObjects() const { return builtScene_ && !liveObjectsDistrusted_; }

void VimoSerialization::SaveVudiz(bool pauseSaving) {
  FinishSaveInPlay();  // Its files must not land after those of this save.
  if (!IsLoaded) return;
  NoteSaveBegun();
  CharactersShownForSave shown;
  // A save in play writes its files in the frames that follow; a location is left, or the app paused, only once
  // they are written.
  if (savingInPlay_) filesInPlay_ = MakeShared<SaveInPlayFiles>();
  DiskWrites writesNow;
  DiskWrites& disk = filesInPlay_ ? filesInPlay_->disk : writesNow;
  // What waits refers to `disk`, and must never outlive this save.
  struct Forgotten {
    std::vector<FileBeside>& writes;
    ~Forgotten() { writes.clear(); }
  } forgotten{besideDeflating_};
  disk.Try([this] { FlushResetTasks(); });

  if (CanSaveLiveObjects()) RememberCameraPosition();
  disk.Try([&] { WriteBesideDeflating(disk, FilePaths::GetSaveMetaDataPath(), GlobalSaveMetaData::Contents()); });
  Diagnostics::Save();
  disk.Try(HomeDesigner::Exterior::HomeDesignerDistrictController::WriteUnwritten);  // What a full disk refused.
  // A save in play stores them in the frame that writes its texts, before any of them.
  if (!filesInPlay_) disk.Try(StoreIDCounters);
  if (!Scenes::Find<LoadVudizHandler>()) {
    // The characters made in the creator while the disk was full, and whatever they changed in the tables.
    if (AvatarSerializationManager::GetSharedInstance().IsUnwritten()) {
      disk.Try([&] { WriteAvatarsBeside(disk); });
    }
    disk.Try([this] { WriteScenesTogether({}); });  // The gift file, and what earlier saves failed to write.
  } else {
    disk.Try([&] { WriteAvatarsBeside(disk); });
    std::optional<List<Ref<ComponentContainer>>> saved;
    try {
      saved = SaveLocation(pauseSaving, disk);
    } catch (...) {
      WriteWhatWaits();
      AllowSavingAgain(ComponentContainer::AllInScenes());
      if (filesInPlay_) EndSaveInPlay();
      throw;
    }
    // Nothing comes or goes while the files are written, so the containers that the save looked at are those that
    // it may have saved.
    pauseSaving ? AllowSavingAgain(saved ? *saved : ComponentContainer::AllInScenes()) : LeaveLocation();
  }
  if (filesInPlay_) {
    filesInPlay_->waiting = std::exchange(besideDeflating_, {});  // Written in the next frame; told of at the commit.
    filesInPlay_->ready = true;
    return;
  }
  WriteWhatWaits();  // Unless the scenes' commit has.
  TellOfSave(disk);
  if (disk.Failed()) disk.Rethrow();
}

void VimoSerialization::WriteBesideDeflating(DiskWrites& disk, std::filesystem::path file, std::string bytes,
                                             std::function<void()> written) {
  besideDeflating_.push_back({.file = std::move(file),
                              .bytes = std::move(bytes),
                              .written = std::move(written),
                              .disk = &disk,
                              .place = disk.Next()});
}

void VimoSerialization::WriteAvatarsBeside(DiskWrites& disk) {
  AvatarSerializationManager& avatars = AvatarSerializationManager::GetSharedInstance();
  std::string contents = avatars.Contents();
  WriteBesideDeflating(disk, FilePaths::GetAvatarSaveFilePath(), std::move(contents), [changes = avatars.Changes()] {
    AvatarSerializationManager::GetSharedInstance().Written(changes);
  });
}

void VimoSerialization::WriteBeside(std::vector<FileBeside>& files) {
  for (FileBeside& file : files) {
    file.disk->TryAt(file.place, [&] {
      Files::WriteAtomically(file.file, file.bytes);
      file.done = true;
    });
  }
}

void VimoSerialization::TellWritten(std::vector<FileBeside>& files) {
  for (FileBeside& file : files) {
    if (file.done && file.written) std::exchange(file.written, nullptr)();
  }
}

void VimoSerialization::WriteWhatWaits() {
  std::vector<FileBeside> files = std::exchange(besideDeflating_, {});
  for (const FileBeside& file : files) FilePool().Close(file.file);
  WriteBeside(files);
  TellWritten(files);
}

void VimoSerialization::SaveVudizBeforeLeaving() {
  try {
    SaveVudiz(/*pauseSaving=*/false);
  } catch (const FileError&) {
    // Logged already. The location's tables wait in memory for the next save.
  } catch (const std::exception& error) {
    // A fault of the game, not of the disk, which must not keep the child in either. The live objects are not trusted
    // any more: the location is saved and left with the records that the tables hold.
    Log::Error("The location could not be saved as it stands, and is left with its records as they are: {}",
               error.what());
    ErrorHandlingUtils::SendDiagnosticsEvent("Save Failed", "Error while saving before leaving", error.what());
    DistrustLiveObjects();
    try {
      SaveVudiz(/*pauseSaving=*/false);
    } catch (const std::exception&) {
      // Told of already; the child goes all the same.
    }
  }
}

void VimoSerialization::TellOfSave(const DiskWrites& disk) {
  if (!disk.Failed()) {
    if (std::exchange(savesFail_, false)) Log::Info("The game saves again");
    return;
  }
  try {
    disk.Rethrow();
  } catch (const FileError& error) {
    TellOfFailedWrite(error);
  }
}

void VimoSerialization::TellOfFailedWrite(const FileError& error) {
  if (std::exchange(savesFail_, true)) return;
  Log::Error("The game could not be saved: {}. What it saved last stays, and it saves again at the next chance.",
             error.what());
}

std::optional<List<Ref<ComponentContainer>>> VimoSerialization::SaveLocation(bool pauseSaving, DiskWrites& disk) {
  Shared<PlaysetScene> location = PlaysetPlugin::CurrentScene();
  std::optional<List<Ref<ComponentContainer>>> saved;
  if (CanSaveLiveObjects()) {
    if (!savingInPlay_) GoingToSaveVudizOutOfPlay.RaiseGuarded(pauseSaving);
    GoingToSaveVudiz.RaiseGuarded(pauseSaving);
    // The location plays on after a pause save: what was made ready for it goes back, even when the save fails.
    struct PutBack {
      bool pauseSaving;
      ~PutBack() {
        if (pauseSaving) SavedVudizRecords.RaiseGuarded(true);
      }
    } putBack{pauseSaving};
    if (auto counter = Scenes::Find<UniqueIDcounter>()) location->HighestID = counter->CurrentCount();
    saved = SerializeComponentContainersInScene();
  }

  if (!pauseSaving) {
    if (CharacterPool::HasInstance()) CharacterPool::Instance()->ReturnAllCharacters(CanSaveLiveObjects());
    if (auto floor = SideWalkCharacterFloor::Instance()) floor->PoolAllSilhouettes();
  }

  const List<Shared<PlaysetScene>> scenes{location, PlaysetPlugin::CurrentElevatorScene(), PlaysetScene::CacheScene(),
                                          PlaysetScene::SidewalkScene()};
  if (filesInPlay_) {
    filesInPlay_->scenes = scenes;
  } else {
    disk.Try([&] { WriteScenesTogether(scenes); });
  }
  return saved;
}

void VimoSerialization::LeaveLocation() {
  builtScene_ = nullptr;
  ComponentContainersInPlay.Clear();
  Shared<PlaysetScene> elevator = PlaysetPlugin::GetPlaysetScene(PlaysetPlugin::GetElevatorSceneNameForCurrentScene());
  for (const Shared<PlaysetScene>& scene : {PlaysetPlugin::CurrentScene(), elevator}) {
    if (!scene) continue;
    // The next visit reads the file again, unless the disk failed to take this save: then the tables are newer.
    if (!unwrittenScenes_.Contains(scene)) scene->ClearActiveStateDict();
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
  List<Ref<ComponentContainer>> containers = ComponentContainer::AllInScenes();
  for (Ref<ComponentContainer> container : containers) {
    if (container && IsSavedWithLocation(*container)) SaveCC(container);
  }
  return containers;
}

void VimoSerialization::SaveCC(Ref<ComponentContainer> container) {
  if (liveObjectsDistrusted_) return;
  // The records that a save in play is still writing must stay as they were when it was made.
  FinishTextsInPlay();
  if (!container->MySICC()) container->BindRecord(container->ConstructSerializableObject());
  Shared<SaveRecord> record = container->MySICC();
  if (record->HasBeenSaved) return;
  record->Save();
  SaveRecord::SelectSaveDict(record, PlaysetPlugin::GetPlaysetScene(record->serializableSaveState.CurrentScene), false,
                             false);
}

List<Shared<PlaysetScene>> VimoSerialization::ScenesTogether(const List<Shared<PlaysetScene>>& scenes,
                                                             const List<Shared<PlaysetScene>>& removed) const {
  // What one save moved from scene to scene must reach the disk in one commit, whichever save manages it.
  List<Shared<PlaysetScene>> together = unwrittenScenes_.Copy();
  for (const Shared<PlaysetScene>& scene : scenes) {
    if (scene && !together.Contains(scene)) together.Add(scene);
  }
  together.RemoveIf([&](const Shared<PlaysetScene>& scene) { return removed.Contains(scene); });
  return together;
}

void VimoSerialization::FailedToWrite(const List<Shared<PlaysetScene>>& together) {
  DeferredWriting().Forget();
  for (const Shared<PlaysetScene>& scene : together) {
    if (scene->ActiveStateDictIsPopulated() && !unwrittenScenes_.Contains(scene)) unwrittenScenes_.Add(scene);
  }
}

void VimoSerialization::WriteScenesTogether(const List<Shared<PlaysetScene>>& scenes,
                                            const List<Shared<PlaysetScene>>& removed) {
  FinishSaveInPlay();  // An earlier save's files must not land after these.
  const List<Shared<PlaysetScene>> together = ScenesTogether(scenes, removed);
  try {
    for (const Shared<PlaysetScene>& scene : removed) {
      for (FilePaths::Format format : {FilePaths::Format::Current, FilePaths::Format::Legacy})
        DeferredWriting().RemoveAtCommit(FilePaths::ActiveStatePathForScene(scene->Title, format));
    }
    // Every scene's text is written in turn, each deflated on a thread of its own beside the next: the small ones
    // are done while the largest is. The files that wait for nothing are written meanwhile, on a thread of their
    // own where the disk takes writes from several at once: until it is joined, this thread reaches no file but
    // through `Files`, and writes no other file than the preferences.
    std::vector<std::pair<Shared<PlaysetScene>, std::unique_ptr<SceneFile::Encoding>>> encodings;
    {
      std::vector<FileBeside> waiting = std::exchange(besideDeflating_, {});
      for (const FileBeside& file : waiting) FilePool().Close(file.file);
      std::exception_ptr besideFailed;
      std::jthread beside;
      if (!waiting.empty() && Files::Disk().TakesWritesFromSeveralThreads()) {
        try {
          beside = std::jthread([&waiting, &besideFailed] {
            try {
              WriteBeside(waiting);
            } catch (...) {
              besideFailed = std::current_exception();
            }
          });
        } catch (const std::system_error&) {
          // They are written once the texts are.
        }
      }
      for (const Shared<PlaysetScene>& scene : together) {
        if (!scene->ActiveStateDictIsPopulated()) continue;
        StoreIDCounters();  // No file may hold an id that the next run would hand out again.
        encodings.emplace_back(scene, std::make_unique<SceneFile::Encoding>(
                                          scene->GetOrPopulateActiveStateDict().Values(), scene->HighestID));
      }
      beside.joinable() ? beside.join() : WriteBeside(waiting);
      if (besideFailed) std::rethrow_exception(besideFailed);
      TellWritten(waiting);
    }
    SceneBytes contents;
    for (auto& [scene, encoding] : encodings)
      contents.emplace_back(FilePaths::ActiveStatePathForScene(scene->Title),
                            [&encoding = encoding] { return encoding->Finish(); });
    CommitFiles(contents, GiftSerializationManager::FileContents());
  } catch (...) {
    FailedToWrite(together);
    throw;
  }
  ForgetWrittenScenes();
}

void VimoSerialization::CommitFiles(const SceneBytes& scenes, const std::optional<std::string>& gifts) {
  // The files are synced together with the commit's marker, which is put in place only once all of them are.
  std::vector<CachedFileStreamPool::CachedFileStream> files;
  for (const auto& [file, bytes] : scenes) files.push_back(WriteUnsynced(file, bytes()));
  // The gift file tells which gifts have their items in the locations: a gift whose item was put out or thrown
  // away would otherwise be lost, or come twice.
  if (gifts) files.push_back(WriteUnsynced(FilePaths::GetGiftsSaveFilePath(), *gifts));
  std::vector<FileStream*> streams;
  for (const CachedFileStreamPool::CachedFileStream& file : files) streams.push_back(&file.Stream());
  DeferredWriting().PerformOverwrites(streams);
}

void VimoSerialization::ForgetWrittenScenes() {
  Shared<PlaysetScene> location = PlaysetPlugin::CurrentScene(), elevator = PlaysetPlugin::CurrentElevatorScene();
  for (const Shared<PlaysetScene>& scene : std::exchange(unwrittenScenes_, {})) {
    // A location left since is read from its file again at its next visit, as after any full save.
    if (scene == location || scene == elevator || scene->IsSideWalkScene() || scene == PlaysetScene::CacheScene())
      continue;
    scene->ClearActiveStateDict();
    scene->ClearOriginalStateDict();
  }
}

void VimoSerialization::WriteScene(Shared<PlaysetScene> scene) {
  FinishSaveInPlay();  // Its older copy of the scene must not land after this one.
  if (!scene->ActiveStateDictIsPopulated()) return;
  StoreIDCounters();  // No file may hold an id that the next run would hand out again.
  StateIO::SaveActiveState(scene->Title,
                           SceneFile::Encode(scene->GetOrPopulateActiveStateDict().Values(), scene->HighestID));
}

CachedFileStreamPool::CachedFileStream VimoSerialization::WriteUnsynced(const std::filesystem::path& target,
                                                                        std::string_view bytes) {
  std::filesystem::path path = DeferredWriting().GetWritePath(target);
  auto file = FilePool().Acquire(path, CachedFileStreamPool::IfMissing::Create);
  file.Stream().SetLength(0);
  file.Stream().Write(bytes);
  return file;
}
