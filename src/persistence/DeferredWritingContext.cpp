#include "persistence/DeferredWritingContext.h"

#include <sstream>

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
