#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. These take them apart into characters and put them in order for display.
namespace engine::Unicode {

/// Each malformed byte becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Reorders each line as it is seen from left to right, with Arabic letters in their joined forms.
std::string ToVisualOrder(std::string_view text);

/// Whether a line has been through `ToVisualOrder`, which its joined forms give away. It is drawn as it stands.
bool IsInVisualOrder(std::u32string_view line);

}  // namespace engine::Unicode
