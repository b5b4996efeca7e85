#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

/// Callable from any thread. The log keeps nothing and prints nothing: that is up to its listeners.
namespace Log {

void Write(LogLevel level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, and where it was caught.
void CurrentException(std::string_view where = {});

const char* NameOf(LogLevel level);

/// How much of a text from outside, such as a server's reply, the log may quote.
inline constexpr size_t kExcerptLength = 300;
/// A text from outside as the log may quote it: its first `kExcerptLength` characters, each that cannot be printed
/// shown as "?", and how much more there was. A reply may hold anything, and as much as it likes.
std::string Excerpt(std::string_view text);

}  // namespace Log

/// Hears every message for as long as it exists, on the thread that logs it. What it logs itself is not passed on.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel level, const std::string& message)>;

  explicit LogListener(Callback callback);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Callback callback_;
};

/// Calls `function`. An exception that escapes it is logged and goes no further.
template <class F>
void Guarded(F&& function) {
  try {
    function();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace engine
