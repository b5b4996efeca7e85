#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the game away from the saves, by locking the folder and a lock file in it. The system lets
/// go of the locks however the process ends.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws StartupError when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  void Release();

  int descriptor_ = -1;  ///< The lock file's.
  int folderDescriptor_ = -1;
};

}  // namespace engine
