#include "persistence/DeferredWritingContext.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "persistence/FilePaths.h"
#include "persistence/VimoSerialization.h"

static std::filesystem::path CommitMarkerPath() { return FilePaths::BasePathForActiveStates() / "commit"; }

static std::filesystem::path TemporaryPathOf(std::filesystem::path target) { return target += ".tmp"; }

/// The one file outside the active-state folder that a commit can replace, as the marker names it.
static std::string GiftFileLine() {
  return FilePaths::GetGiftsSaveFilePath().lexically_relative(Files::DataFolder()).generic_string();
}

static std::string MarkerLineOf(const std::filesystem::path& target) {
  return target.parent_path() == FilePaths::BasePathForActiveStates() ? target.filename().string() : GiftFileLine();
}

constexpr std::string_view kRemovalPrefix = "remove ";

/// A scene's file, current or legacy, by its name alone: nothing else can be named for removal.
static bool IsSceneFileName(std::string_view name) {
  std::filesystem::path file(name);
  return !name.empty() && file.filename() == file && file != "." && file != ".." &&
         name.find('\0') == std::string_view::npos &&
         (file.extension() == VimoSerialization::SAVE_FILE_EXTENSION || file.extension() == ".dat");
}

static std::filesystem::path TargetOf(const std::string& line) {
  return line == GiftFileLine() ? FilePaths::GetGiftsSaveFilePath() : FilePaths::BasePathForActiveStates() / line;
}

void DeferredWritingContext::BeginCommit() {
  if (targets_.Empty() && removals_.Empty()) FinishPendingCommit();  // Its temporary files are about to be reused.
}

std::filesystem::path DeferredWritingContext::GetWritePath(const std::filesystem::path& target) {
  BeginCommit();
  removals_.Remove(target);
  if (!targets_.Contains(target)) targets_.Add(target);
  return TemporaryPathOf(target);
}

void DeferredWritingContext::RemoveAtCommit(const std::filesystem::path& target) {
  if (target.parent_path() != FilePaths::BasePathForActiveStates() || !IsSceneFileName(target.filename().string()))
    throw std::invalid_argument("Only a scene's file can go at a commit: " + target.string());
  BeginCommit();
  targets_.Remove(target);
  if (!removals_.Contains(target)) removals_.Add(target);
}

void DeferredWritingContext::PerformOverwrites(std::span<FileStream* const> unsynced) {
  std::string names;
  std::vector<std::filesystem::path> folders;
  for (const std::filesystem::path& target : std::exchange(targets_, {})) {
    names += MarkerLineOf(target) + "\n";
    if (std::ranges::find(folders, target.parent_path()) == folders.end()) folders.push_back(target.parent_path());
  }
  for (const std::filesystem::path& target : std::exchange(removals_, {}))
    names += std::string(kRemovalPrefix) + target.filename().string() + "\n";
  if (names.empty()) return Files::Disk().SyncTogether(unsynced, {});

  std::filesystem::path marker = CommitMarkerPath();
  // The marker's text names what it commits only once it stands under its own name, so it is synced with the files.
  Files::Disk().CreateFolder(marker.parent_path());
  const std::unique_ptr<FileStream> text = Files::Disk().Open(TemporaryPathOf(marker), OpenMode::Create);
  text->SetLength(0);
  text->Write(names);
  std::vector<FileStream*> syncing(unsynced.begin(), unsynced.end());
  syncing.push_back(text.get());
  // Each temporary file must outlast a power cut that the marker outlasts, its name as well as its contents: both
  // are waited for together, and the marker is put in place once all of them are synced.
  std::erase(folders, marker.parent_path());
  folders.push_back(marker.parent_path());
  Files::Disk().SyncTogether(syncing, folders);
  Files::Disk().Rename(TemporaryPathOf(marker), marker);
  FinishPendingCommit();
}

DeferredWritingContext::Marker DeferredWritingContext::ReadMarker(std::string_view text) {
  Marker marker;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view name = text.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    if (name.starts_with(kRemovalPrefix)) {
      std::string_view removed = name.substr(kRemovalPrefix.size());
      IsSceneFileName(removed) ? marker.removals.Add(std::string(removed)) : void(++marker.unusable);
      continue;
    }
    std::filesystem::path file(name);
    bool isSaveFile = (file.filename() == file && file.extension() == VimoSerialization::SAVE_FILE_EXTENSION &&
                       name.find('\0') == std::string_view::npos) ||
                      name == GiftFileLine();
    isSaveFile ? marker.files.Add(std::string(name)) : void(++marker.unusable);
  }
  return marker;
}

void DeferredWritingContext::Forget() {
  List<std::filesystem::path> temporaries;
  for (const std::filesystem::path& target : std::exchange(targets_, {})) temporaries.Add(TemporaryPathOf(target));
  removals_.Clear();
  RemoveUnlessCommitting(temporaries);
}

void DeferredWritingContext::RemoveLeftovers() {
  List<std::filesystem::path> temporaries;
  try {
    for (const std::filesystem::path& file : Files::Disk().List(FilePaths::BasePathForActiveStates())) {
      if (file.extension() == ".tmp") temporaries.Add(file);
    }
  } catch (const FileError&) {
    return;
  }
  RemoveUnlessCommitting(temporaries);
}

void DeferredWritingContext::RemoveUnlessCommitting(const List<std::filesystem::path>& temporaries) {
  FileSystem& disk = Files::Disk();
  std::filesystem::path marker = CommitMarkerPath();
  try {
    if (disk.Exists(marker)) return;
    for (const std::filesystem::path& temporary : temporaries) {
      VimoSerialization::FilePool().Close(temporary);
      disk.Remove(temporary);
    }
    disk.Remove(TemporaryPathOf(marker));  // A marker that never stood in place names no save.
  } catch (const FileError&) {
    // They take room, and nothing more: the next try, or the next launch, removes them.
  }
}

void DeferredWritingContext::FinishPendingCommit() {
  FileSystem& disk = Files::Disk();
  std::filesystem::path marker = CommitMarkerPath();
  std::filesystem::path folder = marker.parent_path();

  if (disk.Exists(marker)) {
    disk.SyncFolder(folder);  // No rename may outlast a power cut that the marker does not.
    Marker read = ReadMarker(Files::Read(marker));
    // A marker that names no file of the folder is damaged, and what it names cannot be finished: its lines are
    // passed over, or it would stand in the way of every later save.
    if (read.unusable > 0) Log::Warning("The commit marker has {} lines that name no save file", read.unusable);
    std::vector<std::filesystem::path> renamedIn;
    for (const std::string& name : read.files) {
      std::filesystem::path target = TargetOf(name);
      std::filesystem::path temporary = TemporaryPathOf(target);
      VimoSerialization::FilePool().Close(target);
      VimoSerialization::FilePool().Close(temporary);
      if (!disk.Exists(temporary)) continue;
      disk.Rename(temporary, target);
      if (target.parent_path() != folder && std::ranges::find(renamedIn, target.parent_path()) == renamedIn.end())
        renamedIn.push_back(target.parent_path());
    }
    for (const std::string& name : read.removals) {
      std::filesystem::path target = folder / name;
      VimoSerialization::FilePool().Close(target);
      if (disk.Exists(target)) disk.Remove(target);
    }
    // The marker goes last, once every rename and removal outlasts a power cut.
    renamedIn.push_back(folder);
    disk.SyncTogether({}, renamedIn);
    folderNeedsSync_ = true;
    disk.Remove(marker);
  }

  if (folderNeedsSync_ && disk.FolderExists(folder)) disk.SyncFolder(folder);
  folderNeedsSync_ = false;
}
