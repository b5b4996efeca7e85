#pragma once

#include <memory>

#include "engine/storage/DiskFileSystem.h"

namespace drive {

/// The real disk, which a script can fill up. While it is full, what would take more room fails as on a full disk:
/// writing past a file's end, growing a file, making a folder. Reading, renaming, removing and syncing work.
class FillableDisk final : public engine::FileSystem {
 public:
  void SetFull(bool full) { *full_ = full; }

  std::unique_ptr<engine::FileStream> Open(const std::filesystem::path& file, engine::OpenMode mode) override;
  bool Exists(const std::filesystem::path& file) override { return disk_.Exists(file); }
  bool FolderExists(const std::filesystem::path& folder) override { return disk_.FolderExists(folder); }
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override { return disk_.List(folder); }
  void CreateFolder(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& path) override { disk_.Remove(path); }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { disk_.Rename(from, to); }
  void SyncFolder(const std::filesystem::path& folder) override { disk_.SyncFolder(folder); }
  /// Its files hand their syncs to the disk's, which can wait for several at once.
  void SyncTogether(std::span<engine::FileStream* const> files,
                    std::span<const std::filesystem::path> folders) override {
    disk_.SyncTogether(files, folders);
  }
  bool TakesWritesFromSeveralThreads() const override { return disk_.TakesWritesFromSeveralThreads(); }

 private:
  class Stream;

  engine::DiskFileSystem disk_;
  /// Shared with the open files, which may outlive the disk in a pool.
  std::shared_ptr<bool> full_ = std::make_shared<bool>(false);
};

}  // namespace drive
