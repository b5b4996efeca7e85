/*
 * Takes UTF-8 apart into whole characters and puts it together again, and builds case changes,
 * right-to-left ordering and line breaking on top. Whatever changes a text decodes it, works on
 * the characters and encodes the result, so no step cuts through a multi-byte sequence. Line
 * breakers are kept for each thread and language tag. The current language is one string for the
 * whole program, but `LineBreaks` goes by its argument instead.
 */
#include "engine/text/Unicode.h"

#include <fribidi.h>
#include <locale.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <wctype.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <vector>

namespace engine::Unicode {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsScalarValue(char32_t character) { return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF); }

/// Takes the first character off `text`.
char32_t TakeCharacter(std::string_view& text) {
  // Rejects characters spelled with more bytes than they need: C0 80 would decode to 0, below the
  // 0x80 that two bytes must reach.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length of the sequence: 0 for ASCII, 3 for E2. A count of 1
  // marks a continuation byte without a lead.
  const size_t length = std::countl_one(lead);
  // Only the lead goes for now. After an error the next call starts at the byte behind it, so a
  // good character there is not lost: E2 41 gives a replacement and then A.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  // For E2 82 AC the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  if (character < kSmallestOfLength[length] || !IsScalarValue(character)) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

// Maps one character to one, so a text keeps its number of characters. Where the system has no
// C.UTF-8 locale, the plain C locale takes its place.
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
  // The first strongly directed character decides the direction of the line; a line without any
  // runs from right to left.
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (!fribidi_log2vis(logical.data(), logical.size(), &direction, visual.data(), nullptr, nullptr, nullptr)) {
    return std::u32string(line);
  }
  std::erase(visual, FRIBIDI_CHAR_FILL);  // Left behind where two letters became one ligature.
  return {visual.begin(), visual.end()};
}

/// Line breaking of one language, made once: making an iterator reads its rules.
class LineBreaker {
 public:
  static LineBreaker& Of(std::string_view language) {
    thread_local std::map<std::string, std::unique_ptr<LineBreaker>, std::less<>> breakers;
    auto found = breakers.find(language);
    if (found == breakers.end()) {
      found = breakers.emplace(std::string(language), std::make_unique<LineBreaker>(language)).first;
    }
    return *found->second;
  }

  explicit LineBreaker(std::string_view language) {
    const std::string name(language.substr(0, language.find_first_of("-_")));
    UErrorCode status = U_ZERO_ERROR;
    allowed_.reset(icu::BreakIterator::createLineInstance(icu::Locale(name.c_str()), status));
    if (U_FAILURE(status)) allowed_.reset();
    if (name == "ja") {
      status = U_ZERO_ERROR;
      phrases_.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
      // Without phrase rules, Japanese is marked like the other languages.
      if (U_FAILURE(status)) phrases_.reset();
    }
  }

  std::vector<LineBreak> Breaks(std::u32string_view paragraph) {
    std::vector<LineBreak> breaks(paragraph.size(), LineBreak::Never);
    if (!allowed_ || paragraph.empty()) return breaks;
    // The iterators count UTF-16 units: `characterAt` turns those back into characters.
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(paragraph.data()), paragraph.size());
    std::vector<size_t> characterAt(text.length() + 1);
    for (size_t character = 0, unit = 0; character < paragraph.size(); ++character) {
      // For the letter a, an emoji and the letter b, units 0, 1 and 3 map to characters 0, 1 and
      // 2. Unit 2 lies inside the surrogate pair, where no line breaks.
      characterAt[unit] = character;
      unit += U16_LENGTH(paragraph[character]);
    }
    const auto mark = [&](icu::BreakIterator& iterator, auto markOne) {
      iterator.setText(text);
      // Starts past the boundary at 0 and stops short of the one at the end, so index 0 is never
      // marked and `i - 1` below stays in range.
      for (int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE && unit < text.length();
           unit = iterator.next()) {
        markOne(characterAt[unit]);
      }
    };
    const bool phrased = phrases_ != nullptr;
    mark(*allowed_, [&](size_t i) { breaks[i] = phrased ? LineBreak::Allowed : LineBreak::Preferred; });
    if (phrased) {
      mark(*phrases_, [&](size_t i) {
        // Within a run of kana the phrases are often cut where no reader would, as in a polite ending.
        if (breaks[i] == LineBreak::Allowed && !(IsKana(paragraph[i - 1]) && IsKana(paragraph[i]))) {
          breaks[i] = LineBreak::Preferred;
        }
      });
    }
    return breaks;
  }

 private:
  static bool IsKana(char32_t character) { return character >= 0x3041 && character <= 0x309F; }

  std::unique_ptr<icu::BreakIterator> allowed_, phrases_;
};

std::string& CurrentLanguage() {
  static std::string language = "en";
  return language;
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
    // The number of continuation bytes. For 0x20AC it is 2: 0xFF80 >> 2 ends in E0, the
    // character's top bits add 2, and the cast keeps the low byte, E2.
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
  // Lines are ordered one at a time, since each has a direction of its own. Without a line feed,
  // `end` is `npos` and takes in the whole text.
  const size_t end = text.find('\n');
  const std::string line = Encode(LineInVisualOrder(Decode(text.substr(0, end))));
  return end == text.npos ? line : line + '\n' + ToVisualOrder(text.substr(end + 1));
}

bool IsInVisualOrder(std::u32string_view line) {
  return std::ranges::any_of(line, [](char32_t character) { return character >= 0xFE80 && character <= 0xFEFC; });
}

std::vector<LineBreak> LineBreaks(std::u32string_view paragraph, std::string_view language) {
  return LineBreaker::Of(language).Breaks(paragraph);
}

void SetLanguage(std::string_view language) { CurrentLanguage() = language; }

const std::string& Language() { return CurrentLanguage(); }

}  // namespace engine::Unicode
