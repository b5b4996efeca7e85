/*
 * Opens a library by name at run time and looks up its functions, turning each failure into an
 * exception that says what to install.
 */
#include "engine/storage/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// Lazy binding resolves the library's own calls to functions when they are first made, not here.
SharedLibrary::SharedLibrary(const std::string& name) : handle_(dlopen(name.c_str(), RTLD_LAZY)) {
  if (!handle_) {
    throw std::runtime_error(
        fmt::format("{} is not installed ({}). Install the package that holds it, or install the "
                    "game again",
                    name, dlerror()));
  }
}

void* SharedLibrary::Find(const char* function) const {
  void* address = dlsym(handle_, function);
  if (!address) {
    throw std::runtime_error(fmt::format(
        "The installed library lacks {}. Install a newer version of it, or install the game again", function));
  }
  return address;
}

}  // namespace engine
