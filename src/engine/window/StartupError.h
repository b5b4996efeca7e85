#pragma once

#include <stdexcept>

namespace engine {

/// Why the program cannot start, in a sentence that tells the player what to do about it.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Another copy of the game plays on the same data folder.
struct AlreadyRunningError : StartupError {
  using StartupError::StartupError;
};

}  // namespace engine
