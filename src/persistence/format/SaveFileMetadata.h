#pragma once

#include <cstdint>

namespace VudizState::Persistence {

/// What a scene's file holds besides its records.
struct SaveFileMetadata {
  int VersionNumber = 0;
  uint32_t HighestId = 0;
};

}  // namespace VudizState::Persistence
