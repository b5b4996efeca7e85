#pragma once

#include <string>

namespace engine {

/// A library that is loaded when first needed, and stays. Linking the video and web libraries instead would add
/// about 85 ms to every start.
class SharedLibrary {
 public:
  /// Throws when the library is not installed.
  explicit SharedLibrary(const std::string& name);

  /// Also looks in the libraries that this one needs. Throws when there is no such function.
  void* Find(const char* function) const;

 private:
  void* handle_;
};

}  // namespace engine

/// Declares a member that is called like the C function of the same name.
#define IMPORT_FUNCTION(library, function) \
  decltype(&::function) function = reinterpret_cast<decltype(&::function)>((library).Find(#function))
