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
  // A file system that has no locks at all is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw StartupError(
        fmt::format("the game is already running with the data folder {}. Close that copy, or choose another folder "
                    "with --data-dir.",
                    folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace engine
