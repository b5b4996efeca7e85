#pragma once

#include <optional>
#include <string_view>

#include "persistence/IDcomponent.h"

/// The oldest saves hold some ids as one 32-bit hash. These functions must never change.
namespace IDComponentHashesMigrationHelper {

/// Titles are ASCII.
int32_t GetHashCodeString_LegacyV2(std::string_view text);
int32_t GetIDComponentHashCode_LegacyV2(const IDcomponent& id);
/// The id in the scene whose title's hash lies nearest at or below `hash`. Nothing for 0.
std::optional<IDcomponent> ReverseIDHash(int32_t hash);

}  // namespace IDComponentHashesMigrationHelper
