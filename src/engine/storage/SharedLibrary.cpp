#include "engine/storage/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& name) : handle_(dlopen(name.c_str(), RTLD_LAZY)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Find(const char* function) const {
  void* address = dlsym(handle_, function);
  if (!address) throw std::runtime_error(std::string("The installed library lacks ") + function);
  return address;
}

}  // namespace engine
