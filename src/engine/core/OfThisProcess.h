#pragma once

#include <unistd.h>

#include <mutex>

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

}  // namespace engine
