#pragma once

#include <bitset>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/storage/FormatError.h"

namespace engine {

enum class JsonToken {
  None,  ///< Before the first token and after the last.
  StartObject,
  EndObject,
  StartArray,
  EndArray,
  PropertyName,
  Integer,
  Float,
  String,
  Boolean,
  Null,
};

/// The token's name as it is written above.
std::string_view ToString(JsonToken token);

/// Walks a JSON text token by token. Bad syntax, a text that ends early and asking for a value that the current
/// token does not hold all throw `FormatError`.
class JsonReader {
 public:
  /// Nesting beyond this is refused, so that recursive callers cannot run out of stack.
  static constexpr size_t kMaxDepth = 128;

  /// `text` must outlive the reader. A byte-order mark is skipped.
  explicit JsonReader(std::string_view text);

  /// Moves to the next token and returns it.
  JsonToken Next();
  JsonToken Token() const { return token_; }
  /// Moves to the last token of the current value, or of the current property's value.
  void Skip();

  /// A property name or a string, or the literal of any other value. Valid until the next move.
  std::string_view Text() const { return escaped_ ? unescaped_ : value_; }
  bool Boolean() const;
  /// These two accept integer tokens as well.
  float Float() const;
  double Double() const;

  template <std::integral T = int>
  T Integer() const {
    T number{};
    const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), number);
    if (token_ != JsonToken::Integer || error != std::errc()) FailToConvert("an integer of this size");
    return number;
  }

 private:
  JsonToken ReadToken();
  JsonToken ReadValue();
  JsonToken Open(bool object);
  JsonToken ReadWord(std::string_view word, JsonToken token);
  JsonToken ReadNumber();
  void ReadDigits();
  void ReadString();
  void ReadEscape();
  char32_t ReadCodeUnit();
  void SkipSpace();
  bool Accept(char character);
  template <class T>
  T Real() const;
  [[noreturn]] void Fail(std::string_view expected) const;
  [[noreturn]] void FailToConvert(std::string_view target) const;

  std::string_view text_;
  size_t offset_ = 0;
  JsonToken token_ = JsonToken::None;
  std::string_view value_;
  bool escaped_ = false;
  std::string unescaped_;
  size_t depth_ = 0;
  std::bitset<kMaxDepth> isObject_;  ///< For each open container.
  bool started_ = false;
};

}  // namespace engine
