#pragma once

#include "engine/storage/FileSystem.h"

namespace engine {

/// The operating system's files.
class DiskFileSystem final : public FileSystem {
 public:
  std::unique_ptr<FileStream> Open(const std::filesystem::path& file, OpenMode mode) override;
  bool Exists(const std::filesystem::path& file) override;
  bool FolderExists(const std::filesystem::path& folder) override;
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override;
  void CreateFolder(const std::filesystem::path& folder) override;
  void Remove(const std::filesystem::path& path) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void SyncFolder(const std::filesystem::path& folder) override;
  /// Each on a thread of its own, kept for the next time, so that the system can write them in one go.
  void SyncTogether(std::span<FileStream* const> files, std::span<const std::filesystem::path> folders) override;
  bool TakesWritesFromSeveralThreads() const override { return true; }
};

}  // namespace engine
