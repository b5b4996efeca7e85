#include "engine/window/LogFile.h"

#include <fmt/chrono.h>

namespace engine {

LogFile::LogFile(std::filesystem::path path, size_t capacityBytes)
    : path_(std::move(path)),
      capacity_(capacityBytes),
      file_(path_, std::ios::app | std::ios::ate),
      size_(std::max<std::streamoff>(file_.tellp(), 0)),
      listener_([this](LogLevel level, const std::string& message) { Write(level, message); }) {}

void LogFile::Write(LogLevel level, std::string_view message) {
  const std::string line = fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), Log::NameOf(level),
                                       message.substr(0, capacity_ / 2));
  const std::lock_guard lock(mutex_);
  if (size_ + line.size() > capacity_) StartAfresh();
  size_ += line.size();
  file_.clear();  // The disk may have room again.
  file_ << line << std::flush;
}

void LogFile::StartAfresh() {
  file_.close();
  std::error_code ignored;
  std::filesystem::rename(path_, path_.string() + ".old", ignored);
  file_.open(path_, std::ios::trunc);
  size_ = 0;
}

}  // namespace engine
