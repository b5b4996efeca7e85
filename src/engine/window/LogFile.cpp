/*
 * Writes each log message as a line with the local time and level. The size found on opening is
 * carried on, and Write counts against the capacity under the mutex, calling StartAfresh when a
 * line would not fit.
 */
#include "engine/window/LogFile.h"

#include <fmt/chrono.h>

namespace engine {
namespace {

/// Colour tags are for the console in the game: the file has the plain text.
std::string WithoutColorTags(std::string_view message) {
  std::string plain;
  for (size_t tag; (tag = message.find('<')) != message.npos;) {
    plain += message.substr(0, tag);
    message.remove_prefix(tag);
    const size_t end = message.find('>');
    // Other text keeps its '<': "2 < 3" comes through whole.
    if (end != message.npos && (message.starts_with("<color=") || message.starts_with("</color>"))) {
      message.remove_prefix(end + 1);
    } else {
      plain += '<';
      message.remove_prefix(1);
    }
  }
  return plain += message;
}

}  // namespace

// The listener is the last member, so it is made once the file and size are ready, and destroyed
// before them.
LogFile::LogFile(std::filesystem::path path, size_t capacityBytes)
    : path_(std::move(path)),
      capacity_(capacityBytes),
      file_(path_, std::ios::app | std::ios::ate),
      size_(std::max<std::streamoff>(file_.tellp(), 0)),
      listener_([this](LogLevel level, const std::string& message) { Write(level, message); }) {}

void LogFile::Write(LogLevel level, std::string_view message) {
  const std::string line = fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), Log::NameOf(level),
                                       WithoutColorTags(message).substr(0, capacity_ / 2));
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
  // Truncating empties the file even when the rename failed, so the count from 0 holds.
  file_.open(path_, std::ios::trunc);
  size_ = 0;
}

}  // namespace engine
