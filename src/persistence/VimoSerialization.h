#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "objects/VimoExtensions.h"
#include "persistence/CachedFileStreamPool.h"
#include "persistence/DeferredWritingContext.h"
#include "persistence/IVimoSerialization.h"
#include "persistence/StateDict.h"

class Character;

/// A scene's save file that a newer build wrote, which this one must not read, overwrite or downgrade.
class NewerSaveFile : public std::runtime_error {
 public:
  explicit NewerSaveFile(int version)
      : std::runtime_error(fmt::format("it was written at version {}", version)), Version(version) {}
  const int Version;
};
class LoadVudizHandler;
class PlaysetScene;

/// The save manager: turns a location's saved state into live objects when it opens, and back when it is left or the
/// app pauses. It also pages through the characters on the sidewalk.
class VimoSerialization : public Behaviour, public IVimoSerialization {
 public:
  /// Whose records are being spawned.
  enum class WorkingWithDict { Scene, Sidewalk, Elevator };
  using InstantiatedType = ::InstantiatedType;
  using ContainerDict = Table<IDcomponent, Ref<ComponentContainer>>;
  using SidewalkRecord = SidewalkObj::SerializableSidewalkObj;

  static constexpr const char* INSTANTIATED = IDcomponent::kInstantiatedScene;
  static constexpr const char* HD_INSTANTIATED = IDcomponent::kHDInstantiatedScene;
  static constexpr const char* SAVE_FILE_EXTENSION = ".dqxs";
  static constexpr int CURRENT_SAVE_FILE_VERSION = 39;
  /// The first version of the old binary files whose ids are ids, and not hashes.
  static constexpr int HASH_MIGRATION_BINARY_VERSION_NUMBER = 21;
  static constexpr uint32_t ELEVATOR_FLOOR_ID = 1;
  static constexpr uint32_t ELEVATOR_SEAT_ID = 2;

  /// Raised before any object is saved. The argument is true for a save that keeps the location in play.
  static inline Event<bool> GoingToSaveVudiz;
  /// Raised just before `GoingToSaveVudiz` by every save but those made while the child plays on, which must leave
  /// the scene as the child sees it: what runs may be stopped, or finished, to be saved.
  static inline Event<bool> GoingToSaveVudizOutOfPlay;
  /// Raised by a save that keeps the location in play once every object is saved, before the files are written, and
  /// also when saving failed: what was changed for the save goes back as it was, so that nobody sees the save.
  static inline Event<bool> SavedVudizRecords;
  /// Seconds of play at most between two saves of a location, while something changes in it: what a crash costs.
  static constexpr float IN_PLAY_SAVE_INTERVAL = 30;
  /// Whether any location has been built in this run. Until then nothing is saved.
  static inline bool IsLoaded = false;

  /// Raised a frame after the location, or another chunk of the sidewalk, has been spawned.
  Event<> OnLoadedAll;
  ContainerDict ComponentContainersInPlay;
  /// While true, whatever is spawned from a record is entered in the tables of containers in play.
  bool ShouldFillComponentContainersInPlay = false;
  WorkingWithDict CurrentWorkingCCDict = WorkingWithDict::Scene;
  /// The first slot of the sidewalk's chunk. It can be negative.
  int ChunkIndex = 0;

  static Ref<VimoSerialization> Instance();
  /// Once at launch: reads the id counters, finishes a save that the last run had begun to commit, and removes what
  /// a save left half-written.
  void Init();
  static CachedFileStreamPool& FilePool();
  static DeferredWritingContext& DeferredWriting();

  // Loading.

  void LoadVudiz();
  /// Reads the records of a location that is about to be built, unless they are read already, so that the frame that
  /// builds it need not read them too. What fails leaves them to be read, and reported, as it is built.
  static void ReadAhead(std::string_view title);
  /// Files the records of a save file's contents into the state tables, then repairs and migrates an active state.
  /// The file's name tells its format: that of old versions for ".dat" and ".sav", else compressed JSON. Nothing is
  /// filed from a file that cannot be read whole. Throws `NewerSaveFile` for an active state of a newer version.
  void ReadScene(Shared<PlaysetScene> scene, bool isOriginalState, std::string_view contents,
                 const std::filesystem::path& file = {});
  /// Copies, in record order, the templates of at most `most` more of the saved things that a location about to be
  /// built spawns, so that the frame that builds it need not copy them. Returns whether all are copied. What its
  /// build takes no copy of is thrown away then.
  bool CopyAhead(std::string_view title, int most);
  /// The copy made ahead for this record of this template, if there is one: it is the caller's to place.
  Ref<Node> TakeCopyAhead(const SaveRecord& record, Ref<Node> original);
  void AddToComponentContainersInPlay(const IDcomponent& id, Ref<ComponentContainer> container);
  static void RemoveCC(Ref<ComponentContainer> container);
  void AddToLoadedSidewalkObjs(Ref<SidewalkObj> object) { loadedSidewalkObjs_.Add(object); }
  void AddToLoadedCharacters(Ref<Character> character) { loadedCharacters_.Add(character); }
  /// Enters a base object into depth sorting, under the container that it hangs in if there is one.
  static void SetupDepth(Ref<ComponentContainer> container);
  /// Whether the id is of the floor or the seat that every elevator has.
  static bool IDIsElevatorConstant(const IDcomponent& id);

  // Saving. A disk that fails a save costs only what that save would have written: the files of the previous save
  // stay as they are, the rest of the save goes on, and what was not written is written by the next save. The
  // failure is logged once for as long as the disk keeps failing, and then thrown as `FileError`.

  /// A pause save keeps the location in play; a full one ends it, and returns the characters to their pool.
  void SaveVudiz(bool pauseSaving);
  /// The full save of a way out of the location. A disk that fails it must not keep the child in.
  void SaveVudizBeforeLeaving();
  /// A pause save while the child plays on, as the timer and a lost focus make them, when the location has changed
  /// since its last save: machines keep running and held things stay held.
  void SaveVudizInPlay();
  /// Writes and commits at once the files of a save in play that are still being made, if there are any.
  static void FinishSaveInPlay();
  /// Makes at once the texts of a save in play that are still being made, so that its records may change.
  static void FinishTextsInPlay();
  /// Saves the active scene's containers into the state tables, and returns every container that it looked at.
  List<Ref<ComponentContainer>> SerializeComponentContainersInScene();
  /// Whether the location's save takes this container. The pool's bodies outlive every location, so one that plays
  /// here at the top level, and all that it holds and wears, belongs to the location although it is kept across
  /// scenes; a body back in the pool has been saved by the pool.
  static bool IsSavedWithLocation(const ComponentContainer& container);
  /// Saves one container into the table of the scene that it is in, once for each save.
  void SaveCC(Ref<ComponentContainer> container);
  /// Writes a scene's active table, if that is loaded.
  void WriteScene(Shared<PlaysetScene> scene);
  /// Writes these scenes in one commit, with those that earlier saves failed to write. Those that this fails to
  /// write wait in memory for the next save.
  void WriteScenesNow(const List<Shared<PlaysetScene>>& scenes) { WriteScenesTogether(scenes); }
  /// Logs a write of the saves that failed, unless a failure has been told of since the last save that worked.
  void TellOfFailedWrite(const FileError& error);
  /// Keeps saves from taking anything from the live objects until the next location is built.
  void DistrustLiveObjects() { liveObjectsDistrusted_ = true; }

  // Ids, resets and templates.

  static IDcomponent GetNewInstantiatedID(InstantiatedType type = InstantiatedType::Regular);
  /// The last ids handed out, of things made in play and of furniture.
  static std::pair<int, int> IDCounters() { return {instantiatedUniqueIDcounter_, hdInstantiatedUniqueIDcounter_}; }
  /// Keeps the counters from handing out again an id that a save holds.
  static void RaiseIDCountersAbove(const IDcomponent& id);
  /// Has a location start from its shipped state again, at the next load or save.
  static void QueueReset(Shared<PlaysetScene> scene);
  void FlushResetTasks();
  /// The part of the world's reset that happens in memory. It follows `PlaysetPlugin::DestroyVudizData`.
  void ResetData();
  /// Whether records whose id names this scene may be restored.
  static bool IsLocationValid(std::string_view sceneName);
  /// Empty for an empty or unknown path.
  static Ref<Node> LoadFromBundle(const std::string& path);

  // The sidewalk.

  int LoadSideWalkObjs(bool shouldLoadSidewalkObjsInCurrentScene, bool shouldPlayWalkInAnim) override;
  bool HasCharactersInSidewalkCategory(SidewalkCategoryID category) override;
  void RemoveSidewalkObjFromChunk(Ref<SidewalkObj> object) override;
  /// One carried by someone in the row, taken out of the arm: it now belongs to the open location.
  void TakeCarriedOffSidewalk(Ref<SidewalkObj> carried);
  void InsertSidewalkObjIntoChunk(Ref<SidewalkObj> object, int index, bool manuallyDropped) override;
  int SidewalkObjSICCsInSidewalkCount() const override { return sortedInCategory_.Count(); }
  SidewalkCategoryID GetSidewalkCategoryFromSidewalkObjInCurrentSidewalk(int slot) const override;
  SidewalkObj::AgeSetting GetSidewalkObjSilhouetteAge(int slot) const override;

  /// How many slots fit the screen: 5, 6 or 7.
  static int GetChunkSize();
  /// Pages to the lower slots, or to the higher ones.
  void GetRightChunk();
  void GetLeftChunk();
  int GetCurrentlowestLoadedSidewalkIndex() const { return lowestLoadedSlot_; }
  int GetcurrentHighestLoadedSidewalkIndex() const { return highestLoadedSlot_; }
  void ResetChunkScrollEdges();
  /// Widens the loaded range to take in this slot.
  void TrySetChunkScrollEdges(int slot);
  static void MoveBaseSICCToSidewalk(StateDict& dict, Shared<BaseRecord> record, bool shouldUnparent);
  int NumberOfUnspawnedSidewalkObjs() const;

 protected:
  void OnCreate() override;
  void OnAppFocus(bool focused) override;

 private:
  void Tick() override;
  void BuildLocation(Shared<PlaysetScene> location);
  void BindPlacedContainers(PlaysetScene& location);
  void TryLoadElevator();
  void SetSidewalk();
  void BeginFill(WorkingWithDict dict);
  Routine LoadedAll();

  class DiskWrites;
  /// The containers that it looked at, when it saved the live objects.
  std::optional<List<Ref<ComponentContainer>>> SaveLocation(bool pauseSaving, DiskWrites& disk);
  bool CanSaveLiveObjects() const;
  /// Writes the scenes in one commit, with those that earlier saves failed to write, and the gift file. The files of
  /// the scenes `removed` go in that commit, and they are not written.
  void WriteScenesTogether(const List<Shared<PlaysetScene>>& scenes, const List<Shared<PlaysetScene>>& removed = {});
  /// The scenes that a commit of these writes: with them, those that earlier saves failed to write.
  List<Shared<PlaysetScene>> ScenesTogether(const List<Shared<PlaysetScene>>& scenes,
                                            const List<Shared<PlaysetScene>>& removed) const;
  /// What replaces a scene's file at a commit, by the file's path, and its bytes.
  using SceneBytes = std::vector<std::pair<std::filesystem::path, std::function<std::string()>>>;
  /// Writes the files of the scenes, each with the bytes that its function gives, and the gift file, and commits them.
  static void CommitFiles(const SceneBytes& scenes, const std::optional<std::string>& gifts);
  /// After a commit failed: its scenes wait in memory for the next save.
  void FailedToWrite(const List<Shared<PlaysetScene>>& together);
  struct SaveInPlayFiles;
  Shared<SaveInPlayFiles> filesInPlay_;
  /// A save in play that was asked for while the one before was still being written: it follows that one.
  bool saveInPlayWanted_ = false;
  /// How far a save in play goes on: as far as a frame's share of its work, until its texts are all handed to the
  /// writer, or until its files are written.
  enum class SaveInPlayUntil { FrameIsOver, TextsAreMade, FilesAreWritten };
  void CarryOnSaveInPlay(SaveInPlayUntil until);
  void BeginTextsInPlay(SaveInPlayFiles& files);
  /// Writes at most `budget` records into the texts, and has each text that is whole deflated.
  static void WriteTextsInPlay(SaveInPlayFiles& files, int budget);
  /// Hands the id counters and the commit of the scenes' texts and the gift file to the writer, which waits for the
  /// deflating.
  static void HandCommitInPlay(SaveInPlayFiles& files);
  /// Once the writer is done with it.
  void EndSaveInPlay();
  /// Writes what is to replace `target` at the commit, to be synced with the rest of the commit's files.
  static CachedFileStreamPool::CachedFileStream WriteUnsynced(const std::filesystem::path& target,
                                                              std::string_view bytes);
  /// A whole file of a save that belongs to no commit, written while the scenes' texts are made: it waits for
  /// nothing, and nothing waits for it but the commit. A failure costs that file alone.
  struct FileBeside {
    std::filesystem::path file;
    std::string bytes;
    std::function<void()> written;  ///< On the game's thread, once the file is written.
    DiskWrites* disk = nullptr;
    int place = 0;
    bool done = false;
  };
  void WriteBesideDeflating(DiskWrites& disk, std::filesystem::path file, std::string bytes,
                            std::function<void()> written = {});
  /// Writes and syncs them, through nothing but `Files`: on any thread, once their pool's streams are closed.
  static void WriteBeside(std::vector<FileBeside>& files);
  void WriteAvatarsBeside(DiskWrites& disk);
  static void TellWritten(std::vector<FileBeside>& files);
  /// Writes what waits to be written beside the deflating, in the order it came.
  void WriteWhatWaits();
  void ForgetWrittenScenes();
  std::vector<FileBeside> besideDeflating_;
  void LeaveLocation();
  static void StoreIDCounters();
  /// Sets the id counters in the preferences, to be written on the writer's thread before any file that uses them,
  /// when they are not written here: nothing when they are written already.
  static std::optional<Preferences::Unflushed> IDCountersToStore();
  /// For preferences that were lost: every save file of the disk is read for the ids it holds.
  static void RaiseIDCountersAboveEverySave();
  /// Logs the first failure of a save, and the first save that works again after it.
  void TellOfSave(const DiskWrites& disk);

  void SpawnSidewalkStuff(bool loadInScene, bool walkIn);
  void SpawnSidewalkRecords(bool loadInScene);
  void TrySpawnCharacter(Shared<SidewalkRecord> record);
  void ArrangeOnFloor(bool walkIn);
  void BringNewChunk();
  void UpdateChunksAbove(int slot, bool insertedSomething);

  static inline Ref<VimoSerialization> instance_;
  static inline int instantiatedUniqueIDcounter_ = 0;
  static inline int hdInstantiatedUniqueIDcounter_ = 0;
  static inline List<Shared<PlaysetScene>> pendingResetTasks_;
  /// During a save made while play goes on, which must leave the scene as the child sees it.
  static inline bool savingInPlay_ = false;

  /// Whether a save in play may be made now: a location is built and shown, and nothing is loading.
  bool CanSaveInPlay() const;
  /// The location whose play is timed, and how long ago it was saved or entered, in unscaled seconds.
  Ref<LoadVudizHandler> timedLocation_;
  float sinceSave_ = 0;
  /// Since a finger or a mouse button last did anything: what it set going may still be moving.
  float sinceTouched_ = 1e9f;
  bool changedSinceSave_ = false;
  /// Starts the time to the next save in play anew.
  void NoteSaveBegun();

  /// A copy made ahead of a saved thing that the location about to be built spawns.
  struct CopyMadeAhead {
    Shared<SaveRecord> Record;  ///< Kept, so that no other record takes its address.
    Ref<Node> Original;
    Ref<Node> Copy;
  };
  void DiscardCopiesAhead();

  std::string copiesAheadFor_;  ///< The location whose things are being copied ahead.
  List<Shared<SaveRecord>> toCopyAhead_;
  int copiedAhead_ = 0;                     ///< Of the records above.
  std::vector<CopyMadeAhead> copiesAhead_;  ///< In record order. One taken keeps no copy.
  /// Where in the list above each record's copy is: sorted by record only once one is looked up, since the build
  /// mostly takes them in turn.
  std::vector<std::pair<const SaveRecord*, size_t>> copyAheadOf_;
  bool copyAheadOfSorted_ = true;
  size_t nextCopyAhead_ = 0;  ///< The build takes them in the order in which they were made, but for those it skips.
  /// The handler of the scene whose objects have all received their records, until that scene's full save.
  Ref<LoadVudizHandler> builtScene_;
  bool liveObjectsDistrusted_ = false;
  /// Scenes whose tables are newer than their files. They stay in memory until a save writes them.
  List<Shared<PlaysetScene>> unwrittenScenes_;
  bool savesFail_ = false;
  ContainerDict containersInSidewalk_;
  ContainerDict containersInElevator_;
  List<Shared<SidewalkRecord>> sortedInCategory_;  ///< By slot.
  List<Ref<SidewalkObj>> loadedSidewalkObjs_;
  List<Ref<Character>> loadedCharacters_;
  int lowestLoadedSlot_ = 1000;
  int highestLoadedSlot_ = -1000;
};
