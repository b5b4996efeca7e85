#pragma once

#include <unistd.h>

#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

/// The one `T` of this process, made on first use. A process started by `fork` has none of the threads of the one
/// that started it, and makes its own. Never destroyed: its threads wait until the process ends, however it ends.
template <class T>
T& OfThisProcess() {
  static std::mutex mutex;
  static T* made = nullptr;
  static pid_t owner = 0;
  std::lock_guard lock(mutex);
  if (!made || owner != ::getpid()) made = new T, owner = ::getpid();
  return *made;
}

/// Starts `serve` on a thread of its own unless `started` says it runs already; false where no thread can be made.
inline bool StartOnce(bool& started, const std::function<void()>& serve) {
  if (started) return true;
  try {
    std::thread(serve).detach();
    started = true;
  } catch (const std::system_error&) {
  }
  return started;
}

}  // namespace engine
