/*
 * Formats each message and throws it as a `Fault`; neither function returns, so callers need no
 * fallback value.
 */
#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace engine::detail {

void ThrowFault(std::string_view what, std::string_view subject) { throw Fault(fmt::format("{}{}", what, subject)); }

void ThrowBadIndex(std::ptrdiff_t index, std::size_t count) {
  throw Fault(fmt::format("Index {} is outside a list of {}", index, count));
}

}  // namespace engine::detail
