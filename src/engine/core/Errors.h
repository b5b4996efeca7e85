#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A fault in the code: an empty reference followed, a bad index, a missing key.
struct Fault : std::logic_error {
  using std::logic_error::logic_error;
};

/// A fault in content. The message starts with the file and line, where they are known.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void ThrowFault(std::string_view what, std::string_view subject = {});
[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t count);
}  // namespace detail

/// The qualified name of T, which may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name.remove_suffix(1);
  return name;
}

}  // namespace engine
