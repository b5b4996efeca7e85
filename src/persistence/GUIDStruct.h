#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace EngineConstants {
inline constexpr size_t GUID_LENGTH = 32;
}

/// A template's GUID as two numbers. In content it is its text.
struct GUIDStruct {
  GUIDStruct() = default;
  /// Throws unless the text is 32 hexadecimal digits.
  explicit GUIDStruct(std::string_view guid);

  int64_t GUIDPart1 = 0;
  int64_t GUIDPart2 = 0;

  /// In upper case.
  std::string GetGUID() const;
  /// The form that content and save files use.
  std::string ToLowerCase() const;

  bool operator==(const GUIDStruct&) const = default;
};

namespace engine {
DECLARE_CODEC(GUIDStruct);
}
