#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// For naming things after their contents, never for security.
namespace engine::Md5 {

std::array<uint8_t, 16> Digest(std::string_view bytes);
/// The digest as 32 lower-case hexadecimal digits.
std::string Hex(std::string_view bytes);

}  // namespace engine::Md5
