/*
 * Appends each token to one string, with a single flag telling whether a comma is due before the
 * next. A value or a closing bracket sets it; an opening bracket or a name's colon clears it. The
 * order of calls is not checked, so the caller must match the brackets and follow each name with
 * its value.
 */
#include "engine/storage/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

void JsonWriter::Name(std::string_view name) {
  // Quotes and escapes the name and puts any comma before it; the flag this sets is cleared again
  // below, as a value follows the colon.
  Value(name);
  text_ += ':';
  needsComma_ = false;
}

void JsonWriter::Value(std::string_view text) {
  Literal("\"");
  for (;;) {
    // Compared as unsigned, so that the bytes of UTF-8 sequences do not pass for control
    // characters where `char` is signed.
    const auto special = std::ranges::find_if(text, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; });
    text_.append(text.data(), special - text.begin());
    if (special == text.end()) break;
    switch (*special) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default: text_ += fmt::format("\\u{:04x}", static_cast<int>(*special));
    }
    text = {special + 1, text.end()};
  }
  text_ += '"';
}

template <class T>
void JsonWriter::Real(T number) {
  constexpr T kLargest = std::numeric_limits<T>::max();
  char buffer[32];
  const T finite = std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
  const std::string_view literal(buffer, std::to_chars(buffer, std::end(buffer), finite).ptr);
  Literal(literal);
  // The shortest text of 5.0 is `5`, which would read back as an `Integer` token, so it becomes
  // `5.0`. `1e+20` stays as it is.
  if (literal.find_first_of(".e") == literal.npos) text_ += ".0";
}

void JsonWriter::Value(float number) { Real(number); }

void JsonWriter::Value(double number) { Real(number); }

void JsonWriter::Opening(std::string_view json) {
  if (needsComma_) text_ += ',';
  text_ += json;
  needsComma_ = false;
}

std::string JsonWriter::Take() {
  // The next text begins without a comma, unlike after `ClearText`, which keeps the flag.
  needsComma_ = false;
  return std::exchange(text_, {});
}

void JsonWriter::Open(char bracket) {
  if (needsComma_) text_ += ',';
  text_ += bracket;
  needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
  text_ += bracket;
  needsComma_ = true;
}

void JsonWriter::Literal(std::string_view literal) {
  if (needsComma_) text_ += ',';
  text_ += literal;
  needsComma_ = true;
}

void JsonWriter::Signed(int64_t number) {
  const fmt::format_int digits(number);
  Literal({digits.data(), digits.size()});
}

void JsonWriter::Unsigned(uint64_t number) {
  const fmt::format_int digits(number);
  Literal({digits.data(), digits.size()});
}

}  // namespace engine
