#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FormatError.h"

/// The standard alphabet, with padding and without line breaks.
namespace engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
/// Throws `FormatError` for anything else.
std::vector<uint8_t> Decode(std::string_view text);

}  // namespace engine::Base64
