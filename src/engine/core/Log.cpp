/*
 * Passes messages to the registered listeners, one message at a time under a single lock.
 * Listeners add and remove themselves in their constructor and destructor, and helpers turn
 * exceptions and outside text into strings fit for a message.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

struct LogListeners {
  // Recursive, since a listener that logs re-enters `Write` on the thread that already holds the
  // lock.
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
  // Only a call from within a listener can find this set, as other threads wait for the lock; its
  // message is dropped.
  if (std::exchange(listeners.delivering, true)) return;
  // Walked by index, as a callback may add a listener and so reallocate the vector.
  for (size_t i = 0; i < listeners.callbacks.size(); ++i) {
    Guarded([&] { (*listeners.callbacks[i])(level, message); });
  }
  listeners.delivering = false;
}

void Log::CurrentException(std::string_view where) {
  std::string message = "Unknown exception";
  try {
    // Rethrows the exception being handled to learn its type; with none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& exception) {
    message = exception.what();
  } catch (...) {
  }
  Write(LogLevel::Exception, where.empty() ? message : fmt::format("{} (in {})", message, where));
}

std::string Log::Excerpt(std::string_view text) {
  std::u32string characters = Unicode::Decode(text);
  // Counted before the resize shortens the text: 1000 characters give a cut of 700.
  const size_t cut = characters.size() > kExcerptLength ? characters.size() - kExcerptLength : 0;
  characters.resize(std::min(characters.size(), kExcerptLength));
  for (char32_t& character : characters) {
    // Controls, malformed bytes, and the marks that break lines or turn the text around.
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const bool layout = (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    if (control || layout || character == 0xFFFD) character = U'?';
  }
  std::string excerpt = Unicode::Encode(characters);
  if (cut > 0) excerpt += fmt::format("... ({} more characters)", cut);
  return excerpt;
}

const char* Log::NameOf(LogLevel level) {
  // Indexed by the level's value, so the order must follow `LogLevel`.
  constexpr const char* kNames[] = {"info", "warning", "error", "assert", "exception"};
  return kNames[static_cast<int>(level)];
}

}  // namespace engine
