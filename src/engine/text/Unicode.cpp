#include "engine/text/Unicode.h"

#include <fribidi.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace engine::Unicode {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsScalarValue(char32_t character) { return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF); }

/// Takes the first character off `text`.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  if (character < kSmallestOfLength[length] || !IsScalarValue(character)) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
  static const locale_t kLocale = [] {
    locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::u32string characters = Decode(text);
  for (char32_t& character : characters) character = change(character, kLocale);
  return Encode(characters);
}

std::u32string LineInVisualOrder(std::u32string_view line) {
  if (line.empty()) return {};
  const std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(line.size());
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (!fribidi_log2vis(logical.data(), logical.size(), &direction, visual.data(), nullptr, nullptr, nullptr)) {
    return std::u32string(line);
  }
  std::erase(visual, FRIBIDI_CHAR_FILL);  // Left behind where two letters became one ligature.
  return {visual.begin(), visual.end()};
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    if (!IsScalarValue(character)) character = kReplacementCharacter;
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    const int marker = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(marker | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

std::string ToUpper(std::string_view text) { return ChangeCase(text, towupper_l); }

std::string ToLower(std::string_view text) { return ChangeCase(text, towlower_l); }

std::string ToVisualOrder(std::string_view text) {
  const size_t end = text.find('\n');
  const std::string line = Encode(LineInVisualOrder(Decode(text.substr(0, end))));
  return end == text.npos ? line : line + '\n' + ToVisualOrder(text.substr(end + 1));
}

bool IsInVisualOrder(std::u32string_view line) {
  return std::ranges::any_of(line, [](char32_t character) { return character >= 0xFE80 && character <= 0xFEFC; });
}

}  // namespace engine::Unicode
