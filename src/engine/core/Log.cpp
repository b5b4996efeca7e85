#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogListeners {
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> callbacks;
  bool delivering = false;
};

// Never destroyed: static objects log from their destructors.
LogListeners& Listeners() {
  static auto& listeners = *new LogListeners;
  return listeners;
}

}  // namespace

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  std::scoped_lock lock(Listeners().mutex);
  Listeners().callbacks.push_back(&callback_);
}

LogListener::~LogListener() {
  std::scoped_lock lock(Listeners().mutex);
  std::erase(Listeners().callbacks, &callback_);
}

void Log::Write(LogLevel level, const std::string& message) {
  LogListeners& listeners = Listeners();
  std::scoped_lock lock(listeners.mutex);
  if (std::exchange(listeners.delivering, true)) return;
  for (size_t i = 0; i < listeners.callbacks.size(); ++i) {
    Guarded([&] { (*listeners.callbacks[i])(level, message); });
  }
  listeners.delivering = false;
}

void Log::CurrentException(std::string_view where) {
  std::string message = "Unknown exception";
  try {
    throw;
  } catch (const std::exception& exception) {
    message = exception.what();
  } catch (...) {
  }
  Write(LogLevel::Exception, where.empty() ? message : fmt::format("{} (in {})", message, where));
}

const char* Log::NameOf(LogLevel level) {
  constexpr const char* kNames[] = {"info", "warning", "error", "assert", "exception"};
  return kNames[static_cast<int>(level)];
}

}  // namespace engine
