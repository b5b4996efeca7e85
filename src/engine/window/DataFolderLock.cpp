#include "engine/window/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/window/StartupError.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) == 0) {
    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (descriptor_ < 0) {
    if (!error) error = {errno, std::generic_category()};
    throw StartupError(
        fmt::format("cannot write to the data folder {} ({}). Make it writable, or choose another with --data-dir.",
                    folder.string(), error.message()));
  }
  // The folder itself is locked too: its lock file can be deleted while the game runs, and a second copy would then
  // lock a new one. The file keeps older copies of the game away, which lock only that.
  folderDescriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A file system that has no locks at all is no reason not to play.
  for (int locked : {descriptor_, folderDescriptor_}) {
    if (locked < 0 || flock(locked, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) continue;
    Release();
    throw AlreadyRunningError(
        fmt::format("the game is already running with the data folder {}. Close that copy, or choose another folder "
                    "with --data-dir.",
                    folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
  for (int descriptor : {descriptor_, folderDescriptor_}) {
    if (descriptor >= 0) close(descriptor);
  }
  descriptor_ = folderDescriptor_ = -1;
}

}  // namespace engine
