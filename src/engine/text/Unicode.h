#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// Whether a line may end before a character.
enum class LineBreak : uint8_t {
  Never,
  Allowed,    ///< By the Unicode line-breaking rules.
  Preferred,  ///< Allowed, and it keeps a phrase whole: Japanese breaks between phrases where it can.
};

/// One for each character of a paragraph (the first is `Never`), by the rules of the language.
std::vector<LineBreak> LineBreaks(std::u32string_view paragraph, std::string_view language);

/// The language whose rules break the lines of texts that are laid out.
void SetLanguage(std::string_view language);
const std::string& Language();

}  // namespace engine::Unicode
