#include "persistence/DeferredWritingContext.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "persistence/FilePaths.h"
#include "persistence/VimoSerialization.h"

static std::filesystem::path CommitMarkerPath() { return FilePaths::BasePathForActiveStates() / "commit"; }

static std::filesystem::path TemporaryPathOf(std::filesystem::path target) { return target += ".tmp"; }

std::filesystem::path DeferredWritingContext::GetWritePath(const std::filesystem::path& target) {
  if (targets_.Empty()) FinishPendingCommit();  // Its temporary files are about to be reused.
  if (!targets_.Contains(target)) targets_.Add(target);
  return TemporaryPathOf(target);
}

void DeferredWritingContext::PerformOverwrites() {
  std::string names;
  for (const std::filesystem::path& target : std::exchange(targets_, {})) names += target.filename().string() + "\n";
  if (names.empty()) return;

  std::filesystem::path marker = CommitMarkerPath();
  Files::Write(TemporaryPathOf(marker), names);
  Files::Disk().SyncFolder(marker.parent_path());
  Files::Disk().Rename(TemporaryPathOf(marker), marker);
  FinishPendingCommit();
}

void DeferredWritingContext::Forget() {
  List<std::filesystem::path> temporaries;
  for (const std::filesystem::path& target : std::exchange(targets_, {})) temporaries.Add(TemporaryPathOf(target));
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
    std::istringstream names(Files::Read(marker));
    for (std::string name; std::getline(names, name);) {
      std::filesystem::path target = folder / std::filesystem::path(name).filename();
      std::filesystem::path temporary = TemporaryPathOf(target);
      VimoSerialization::FilePool().Close(target);
      VimoSerialization::FilePool().Close(temporary);
      if (disk.Exists(temporary)) disk.Rename(temporary, target);
    }
    disk.SyncFolder(folder);
    folderNeedsSync_ = true;
    disk.Remove(marker);
  }

  if (folderNeedsSync_ && disk.FolderExists(folder)) disk.SyncFolder(folder);
  folderNeedsSync_ = false;
}
