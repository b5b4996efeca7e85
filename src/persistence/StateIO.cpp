/*
 * Reads, replaces and deletes save files as whole byte strings. Reads go through the shared pool
 * of open streams; before a file is replaced or removed, its pooled stream is closed, so that a
 * later read does not get the old contents. Paths of scene and gift files are given out only after
 * a running save and a begun commit are finished, since either may still replace those files.
 */
#include "persistence/StateIO.h"

#include "engine/storage/Files.h"
#include "persistence/VimoSerialization.h"

namespace StateIO {

using std::filesystem::path;

// Without this settling, a read could give the state before the last save, and a commit finished
// later could undo a write or a deletion.
static path SettledActiveStatePath(std::string_view sceneTitle) {
  VimoSerialization::FinishSaveInPlay();
  VimoSerialization::DeferredWriting().FinishPendingCommit();
  return FilePaths::ActiveStatePathForScene(sceneTitle);
}

/// A commit that was begun, or a save whose files are still being made, may still have to replace the gift file.
static path SettledGiftsPath() {
  VimoSerialization::FinishSaveInPlay();
  VimoSerialization::DeferredWriting().FinishPendingCommit();
  return FilePaths::GetGiftsSaveFilePath();
}

static path MetaDataPath(FilePaths::Format format) {
  return format == FilePaths::Format::Legacy ? FilePaths::GetLegacySaveMetaDataPath()
                                             : FilePaths::GetSaveMetaDataPath();
}

std::optional<std::string> ReadDataAtPath(const path& file) {
  auto open = VimoSerialization::FilePool().Acquire(file);
  // An empty file gives an empty string, so callers can tell it from a missing one.
  return open ? std::optional(open.Stream().ReadToEnd()) : std::nullopt;
}

void SaveDataToPath(const path& file, std::string_view bytes) {
  VimoSerialization::FilePool().Close(file);
  Files::WriteAtomically(file, bytes);
}

void DeleteStateAtPath(const path& file) {
  VimoSerialization::FilePool().Close(file);
  // A missing file counts as deleted, so deleting twice is no failure.
  if (!Files::Disk().Exists(file)) return;
  Files::Disk().Remove(file);
  // The removal is a change to the folder, and until that is synced a power cut could bring the
  // file back.
  Files::Disk().SyncFolder(file.parent_path());
}

void RemoveLeftovers() {
  FileSystem& disk = Files::Disk();
  for (const path& folder :
       {Files::DataFolder(), FilePaths::GetSaveMetaDataPath().parent_path(),
        FilePaths::GetAvatarSaveFilePath().parent_path(), FilePaths::GetGiftsSaveFilePath().parent_path()}) {
    // Each folder has its own try: a failure skips the rest of that folder, but the others are
    // still tidied.
    try {
      for (const path& file : disk.List(folder)) {
        if (file.extension() != ".tmp") continue;
        VimoSerialization::FilePool().Close(file);
        disk.Remove(file);
      }
    } catch (const FileError&) {
      // They take room, and nothing more: the next launch tries again.
    }
  }
}

static void MoveAside(const path& from, const path& folder, const std::string& name) {
  FileSystem& disk = Files::Disk();
  // What does not exist is passed over, so a caller may name files that are perhaps not there.
  if (!disk.Exists(from) && !disk.FolderExists(from)) return;
  // Keeps the place below the data folder and swaps the last part only: "<data>/a/b" with the name
  // "c" goes to "<folder>/a/c".
  path to = folder / from.lexically_relative(Files::DataFolder()).replace_filename(name);
  disk.CreateFolder(to.parent_path());
  disk.Rename(from, to);
  // The new entry is synced before the old one's removal, so that a crash between the two does not
  // lose the file from both folders.
  disk.SyncFolder(to.parent_path());
  disk.SyncFolder(from.parent_path());
  Log::Warning("Moved {} to {}", from.string(), to.string());
}

void SetAside(std::initializer_list<path> paths) {
  VimoSerialization::FilePool().ReleaseAll();
  // Asked for once, so that all paths of one call land in the same folder.
  path folder = Files::UnusedDamagedFolder();
  for (const path& from : paths) MoveAside(from, folder, from.filename());
}

void SetAsideAs(const path& file, const std::string& name) {
  VimoSerialization::FilePool().ReleaseAll();
  MoveAside(file, Files::UnusedDamagedFolder(), name);
}

std::optional<std::string> ReadActiveState(std::string_view sceneTitle) {
  return ReadDataAtPath(SettledActiveStatePath(sceneTitle));
}

void SaveActiveState(std::string_view sceneTitle, std::string_view bytes) {
  SaveDataToPath(SettledActiveStatePath(sceneTitle), bytes);
}

void DeleteActiveState(std::string_view sceneTitle) {
  DeleteStateAtPath(SettledActiveStatePath(sceneTitle));
  // The legacy file is read while a scene has none in the current format, so leaving it would
  // bring an old state back.
  DeleteStateAtPath(FilePaths::ActiveStatePathForScene(sceneTitle, FilePaths::Format::Legacy));
}

std::string ReadGifts() { return ReadDataAtPath(SettledGiftsPath()).value_or(""); }
void SaveGifts(std::string_view bytes) { SaveDataToPath(SettledGiftsPath(), bytes); }
void DeleteGiftState() { DeleteStateAtPath(SettledGiftsPath()); }

std::string ReadAvatars() { return ReadDataAtPath(FilePaths::GetAvatarSaveFilePath()).value_or(""); }
void SaveAvatars(std::string_view bytes) { SaveDataToPath(FilePaths::GetAvatarSaveFilePath(), bytes); }
void DeleteAvatarState() { DeleteStateAtPath(FilePaths::GetAvatarSaveFilePath()); }

std::optional<std::string> ReadMetaData(FilePaths::Format format) { return ReadDataAtPath(MetaDataPath(format)); }
void SaveMetaData(std::string_view bytes) { SaveDataToPath(FilePaths::GetSaveMetaDataPath(), bytes); }
void DeleteMetaDataState(FilePaths::Format format) { DeleteStateAtPath(MetaDataPath(format)); }

}  // namespace StateIO
