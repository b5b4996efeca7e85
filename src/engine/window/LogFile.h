#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

/// Writes the log to a file for as long as it exists. A full file is renamed with ".old" added, so the two together
/// never hold much more than twice the capacity.
class LogFile {
 public:
  explicit LogFile(std::filesystem::path path, size_t capacityBytes = 1 << 20);

 private:
  void Write(LogLevel level, std::string_view message);
  void StartAfresh();

  std::filesystem::path path_;
  size_t capacity_;
  std::mutex mutex_;
  std::ofstream file_;
  size_t size_;
  LogListener listener_;
};

}  // namespace engine
