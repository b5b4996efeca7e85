#pragma once

#include <stdexcept>

namespace engine {

/// Thrown for bytes that are not what they should be: bad JSON, gzip or Base64, or a number that does not fit.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
