/*
 * Reads one token for each move, without building a tree. The depth and the previous token decide
 * whether a name, a value, a comma or a closing bracket may come next, and a value's first
 * character decides how it is read. The text of a token is a view into the input, except for a
 * string with escapes, which is put together in a buffer that the next string reuses. Numbers have
 * their syntax checked when read, but are converted only when the caller asks for them.
 */
#include "engine/storage/JsonReader.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Appends the code point as UTF-8: the lead byte takes the topmost bits and each continuation byte
// six more. U+20AC needs two continuations and gives E2 82 AC.
void AppendJsonCodePoint(std::string& text, char32_t code) {
  const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[continuations] | code >> 6 * continuations);
  for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string_view ToString(JsonToken token) {
  // Indexed by the token's value, so the order must be that of the enum.
  constexpr std::string_view kNames[] = {"None",     "StartObject",  "EndObject", "StartArray",
                                         "EndArray", "PropertyName", "Integer",   "Float",
                                         "String",   "Boolean",      "Null"};
  return kNames[static_cast<int>(token)];
}

JsonReader::JsonReader(std::string_view text) : text_(text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark stays in `text_`, so that the offsets in error messages count from the true start.
  if (text_.starts_with(kByteOrderMark)) offset_ = kByteOrderMark.size();
}

JsonToken JsonReader::Next() {
  value_ = {};
  escaped_ = false;
  // `token_` is assigned only after `ReadToken` returns, which relies on still finding the
  // previous token there.
  return token_ = ReadToken();
}

void JsonReader::Skip() {
  if (token_ == JsonToken::PropertyName) Next();
  if (token_ != JsonToken::StartObject && token_ != JsonToken::StartArray) return;
  // With the reader on a `StartArray` that made the depth 3, this moves until a closing bracket
  // brings it to 2, and stops on that `EndArray`. Any other value is a single token and needs no
  // move.
  for (const size_t inside = depth_; depth_ >= inside;) Next();
}

bool JsonReader::Boolean() const {
  if (token_ != JsonToken::Boolean) FailToConvert("a boolean");
  return value_ == "true";
}

template <class T>
T JsonReader::Real() const {
  if (token_ != JsonToken::Integer && token_ != JsonToken::Float) FailToConvert("a number");
  T number{};
  // `ReadNumber` has checked the syntax, so only the range can fail: as a double, `1e-400` gives 0
  // and `1e400` throws.
  if (std::from_chars(value_.data(), value_.data() + value_.size(), number).ec == std::errc()) return number;
  // Out of range either way: what is too small to hold is as good as zero.
  if (value_.find("e-") == value_.npos && value_.find("E-") == value_.npos) FailToConvert("a number of this size");
  return 0;
}

float JsonReader::Float() const { return Real<float>(); }

double JsonReader::Double() const { return Real<double>(); }

JsonToken JsonReader::ReadToken() {
  SkipSpace();
  // Outside all containers there is room for one value: `1 2` fails at the `2`. An empty or blank
  // text gives `None` at once, and so does each move after the end.
  if (depth_ == 0) {
    if (offset_ == text_.size()) return JsonToken::None;
    if (started_) Fail("the end");
    started_ = true;
    return ReadValue();
  }
  // The colon was consumed with the name, so the value follows directly.
  if (token_ == JsonToken::PropertyName) return ReadValue();

  const bool inObject = isObject_[depth_ - 1];
  // Looked for before the comma, so that `[]` can close. After a comma it is not looked for again,
  // so `[1,]` fails for want of a value.
  if (Accept(inObject ? '}' : ']')) {
    --depth_;
    return inObject ? JsonToken::EndObject : JsonToken::EndArray;
  }
  // Only the first item of a container goes without a comma, and then the previous token is the
  // opening bracket.
  if (token_ != JsonToken::StartObject && token_ != JsonToken::StartArray && !Accept(',')) Fail("a comma");
  SkipSpace();
  if (!inObject) return ReadValue();

  if (!Accept('"')) Fail("a property name");
  ReadString();
  SkipSpace();
  if (!Accept(':')) Fail("a colon");
  return JsonToken::PropertyName;
}

JsonToken JsonReader::ReadValue() {
  if (offset_ == text_.size()) Fail("a value");
  switch (text_[offset_]) {
    case '{': return Open(true);
    case '[': return Open(false);
    case 't': return ReadWord("true", JsonToken::Boolean);
    case 'f': return ReadWord("false", JsonToken::Boolean);
    case 'n': return ReadWord("null", JsonToken::Null);
    case '"':
      ++offset_;
      ReadString();
      return JsonToken::String;
    default: return ReadNumber();
  }
}

JsonToken JsonReader::Open(bool object) {
  // Also keeps the index into `isObject_` within its bounds.
  if (depth_ == kMaxDepth) Fail("less nesting");
  ++offset_;
  isObject_[depth_++] = object;
  return object ? JsonToken::StartObject : JsonToken::StartArray;
}

JsonToken JsonReader::ReadWord(std::string_view word, JsonToken token) {
  // What follows the word is left to the next move: `truex` gives a `Boolean`, and then the `x`
  // fails.
  if (!text_.substr(offset_).starts_with(word)) Fail("a value");
  offset_ += word.size();
  value_ = word;
  return token;
}

JsonToken JsonReader::ReadNumber() {
  const size_t start = offset_;
  JsonToken token = JsonToken::Integer;
  Accept('-');
  // A leading zero stands alone: `012` ends after the `0`, and the next move fails at the `1`.
  if (!Accept('0')) ReadDigits();
  if (Accept('.')) {
    token = JsonToken::Float;
    ReadDigits();
  }
  if (Accept('e') || Accept('E')) {
    token = JsonToken::Float;
    if (!Accept('+')) Accept('-');
    ReadDigits();
  }
  value_ = text_.substr(start, offset_ - start);
  return token;
}

void JsonReader::ReadDigits() {
  const size_t start = offset_;
  while (offset_ < text_.size() && text_[offset_] >= '0' && text_[offset_] <= '9') ++offset_;
  if (offset_ == start) Fail("a value");
}

// Starts just after the opening quote. `value_` holds the run up to the next quote or backslash,
// and each run that ends in an escape is moved to `unescaped_` ahead of the character the escape
// stands for. A string without escapes is never copied.
void JsonReader::ReadString() {
  unescaped_.clear();
  for (;;) {
    const size_t start = offset_;
    while (offset_ < text_.size() && text_[offset_] != '"' && text_[offset_] != '\\') ++offset_;
    value_ = text_.substr(start, offset_ - start);
    if (Accept('"')) break;
    if (!Accept('\\')) Fail("the end of the string");
    escaped_ = true;
    unescaped_ += value_;
    ReadEscape();
  }
  if (escaped_) unescaped_ += value_;
}

void JsonReader::ReadEscape() {
  if (!Accept('u')) {
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    // The two texts are matched by position: `n` is at index 5 of the first, and the line feed at
    // index 5 of the second.
    const size_t index = offset_ < text_.size() ? kLetters.find(text_[offset_]) : kLetters.npos;
    if (index == kLetters.npos) Fail("an escape");
    ++offset_;
    unescaped_ += kMeanings[index];
    return;
  }
  char32_t code = ReadCodeUnit();
  if (code >= 0xD800 && code < 0xE000) {
    // A high half must be followed at once by an escaped low half: D83D and DE00 combine to 1F600.
    // A lone low half, or a high one with no escape after it, leaves `low` at 0 and fails below.
    const char32_t low = code < 0xDC00 && Accept('\\') && Accept('u') ? ReadCodeUnit() : 0;
    if (low < 0xDC00 || low >= 0xE000) Fail("a surrogate pair");
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendJsonCodePoint(unescaped_, code);
}

char32_t JsonReader::ReadCodeUnit() {
  const std::string_view digits = text_.substr(offset_, 4);
  unsigned unit = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  // Conversion stops at the first character that is no hexadecimal digit or at the end of the
  // text, so `12G4` gives a length of 2 and is refused.
  if (end - digits.data() != 4) Fail("four hexadecimal digits");
  offset_ += 4;
  return unit;
}

void JsonReader::SkipSpace() {
  while (Accept(' ') || Accept('\n') || Accept('\r') || Accept('\t')) {
  }
}

bool JsonReader::Accept(char character) {
  // The check for the end comes first, so callers need none of their own and `offset_` cannot pass
  // the end.
  if (offset_ == text_.size() || text_[offset_] != character) return false;
  ++offset_;
  return true;
}

void JsonReader::Fail(std::string_view expected) const {
  throw FormatError(fmt::format("Bad JSON at byte {} of {}: expected {}", offset_, text_.size(), expected));
}

void JsonReader::FailToConvert(std::string_view target) const {
  constexpr size_t kShown = 40;
  // Only the first 40 bytes are shown, so that a long string does not swell the message.
  throw FormatError(fmt::format("Cannot read the {} \"{}\" as {}", ToString(token_), Text().substr(0, kShown), target));
}

}  // namespace engine
