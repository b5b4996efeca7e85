#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Builds a JSON text token by token, without any white space.
class JsonWriter {
 public:
  void StartObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void StartArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Name(std::string_view name);

  void Null() { Literal("null"); }
  void Value(bool value) { Literal(value ? "true" : "false"); }
  void Value(std::string_view text);
  void Value(const char* text) { Value(std::string_view(text)); }
  /// The shortest text that reads back as the same number, and as a `Float` token. JSON has no words for the
  /// rest: not-a-number becomes 0, and an infinity the largest number of its sign.
  void Value(float number);
  void Value(double number);

  template <std::integral T>
  void Value(T number) {
    if constexpr (std::is_signed_v<T>) {
      Signed(number);
    } else {
      Unsigned(number);
    }
  }

  template <class T>
  void Property(std::string_view name, const T& value) {
    Name(name);
    Value(value);
  }

  /// Appends JSON made beforehand that opens what comes next, such as `"name":` or `{"id":1,"value":`: a comma goes
  /// before it when one is due, and none after it.
  void Opening(std::string_view json);

  /// Makes room for a text of this length, which saves the copies of a growing one.
  void Reserve(size_t length) { text_.reserve(length); }
  const std::string& Text() const { return text_; }
  /// Hands the text over and starts afresh.
  std::string Take();
  /// Lets go of the text written so far, keeping its room, and goes on where it was: for a text passed on in pieces.
  void ClearText() { text_.clear(); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Literal(std::string_view literal);
  void Signed(int64_t number);
  void Unsigned(uint64_t number);
  template <class T>
  void Real(T number);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace engine
