#pragma once

#include <cstdint>

namespace EnumMaskAttribute {

/// Whether a mask with one bit for each value of an enumeration has this value's.
template <class Enum>
constexpr bool EnumInMaskedAttribute(Enum value, uint32_t mask) {
  return mask >> (static_cast<uint32_t>(value) % 32) & 1;
}

}  // namespace EnumMaskAttribute
