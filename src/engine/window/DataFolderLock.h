#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the game away from the saves. The system lets go of the lock however the process ends.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws StartupError when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace engine
