#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "persistence/StateDict.h"

class PlaysetSceneMetadata;

/// A scene of the app, with its shipped state and the state in which the child left it. There is one for each title,
/// so two `Shared<PlaysetScene>` are equal when their titles are.
class PlaysetScene : public std::enable_shared_from_this<PlaysetScene> {
 public:
  explicit PlaysetScene(std::string scenePath, Ref<PlaysetSceneMetadata> metadata = {});

  /// Holds every character, wherever it stands, and all that characters carry.
  static const Shared<PlaysetScene>& SidewalkScene();
  /// Holds records that are to reappear somewhere.
  static const Shared<PlaysetScene>& CacheScene();

  static std::string TitleOfPath(const std::filesystem::path& scenePath) { return scenePath.stem(); }

  const std::string ScenePath;
  const std::string Title;  ///< The path's file name, without extension.
  uint32_t HighestID = 0;

  bool IsLocation() const { return IsScenePathLocation(ScenePath); }
  bool IsCreatorTool() const { return IsScenePathCreatorTool(ScenePath); }
  bool IsHomeDesignerScene() const;
  bool IsElevatorScene() const { return IsElevatorScene(Title); }
  bool IsSideWalkScene() const;
  bool IsCacheScene() const;
  static bool IsScenePathLocation(std::string_view path);
  static bool IsScenePathCreatorTool(std::string_view path);
  static bool IsElevatorScene(std::string_view title);
  static bool IsSecretScene(std::string_view title);
  static bool IsLocationLoadable(std::string_view title) { return !IsElevatorScene(title) && !IsSecretScene(title); }
  /// Empty when there is none.
  std::string GetElevatorSceneName() const;

  /// Read from the save file at first use, or else cloned from the original state. A damaged file, or one of a newer
  /// build, is set aside, and the scene alone starts afresh from its original state.
  StateDict& GetOrPopulateActiveStateDict();
  StateDict& GetOrPopulateOriginalStateDict();
  bool ActiveStateDictIsPopulated() const { return activeStateDictPopulated_; }
  bool OriginalStateDictIsPopulated() const { return originalStateDictPopulated_; }
  /// These empty a table and have it read again at its next use.
  void ClearActiveStateDict();
  void ClearOriginalStateDict();
  /// These two don't load the table. Adding an id that is there throws.
  void AddToActiveDict(const IDcomponent& id, Shared<SaveRecord> record);
  bool RemoveFromActiveDict(const IDcomponent& id);
  /// Stores a record under its id. While content is baked, every record goes to the active table.
  void PutInKeloObjectDict(Shared<SaveRecord> record, bool originalState, bool isRead = false);

  bool HasActiveSaveFile() const;
  void ReadOriginalState(const std::filesystem::path& path);
  /// For tools: outside play, the records of this default-state file end up in the active table.
  StateDict& AddItemsToActiveStateDict(const std::filesystem::path& path);

  /// Where the package's default states are cached. In the package they have the same path below its root.
  static std::filesystem::path DefaultSaveFilesPath();
  static std::filesystem::path DefaultSaveFilesPathForApp(const std::string& configurationId);
  static std::filesystem::path DefaultSavePathFromSceneTitle(const std::string& configurationId,
                                                             const std::string& title);

 private:
  bool ReadActiveState();
  bool IsOnThisSideOfSidewalk(const SaveRecord& record) const;
  void CloneOriginalState();
  void StartAfresh();
  void ShipAgainWhatNoSaveHolds(const List<Shared<PlaysetScene>>& others);
  static uint64_t InitialOrder();
  void SetRandomInitialTimeStamps(const IDcomponent& id, uint64_t order);

  Ref<PlaysetSceneMetadata> metadata_;
  StateDict originalStateDict_;
  StateDict activeStateDict_;
  bool originalStateDictPopulated_ = false;
  bool activeStateDictPopulated_ = false;
};
