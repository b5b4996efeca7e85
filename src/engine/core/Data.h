#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A tree of JSON-like values: content, dumps, settings and replies. Maps keep their order.
class Data {
 public:
  using Array = std::vector<Data>;
  using Map = std::vector<std::pair<std::string, Data>>;

  /// Where a value was written.
  struct Origin {
    const char* file = nullptr;  ///< From `InternFileName`.
    int line = 0;
  };

  Data() = default;
  Data(std::nullptr_t) {}
  Data(bool value) : value_(value) {}
  Data(int value) : value_(int64_t{value}) {}
  Data(uint32_t value) : value_(int64_t{value}) {}
  Data(int64_t value) : value_(value) {}
  Data(float value);
  Data(double value) : value_(value) {}
  Data(const char* value) : value_(std::string(value)) {}
  Data(std::string value) : value_(std::move(value)) {}
  Data(Array value) : value_(std::move(value)) {}
  Data(Map value) : value_(std::move(value)) {}

  /// Throws `ContentError` when the text is not JSON.
  static Data FromJson(std::string_view text, const char* file = nullptr);
  /// Numbers that JSON cannot hold are written as the texts "inf", "-inf" and "nan", which `AsNumber` reads.
  std::string ToJson(bool indented = false) const;
  static const char* InternFileName(std::string_view name);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsMap() const { return std::holds_alternative<Map>(value_); }

  // Each throws `ContentError` for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsText() const;
  const Array& AsArray() const;
  const Map& AsMap() const;
  // A null value becomes an empty array or map first.
  Array& EditArray();
  Map& EditMap();

  /// Null when this is no map or lacks the key.
  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  /// Throws `ContentError` when the key is missing.
  const Data& operator[](std::string_view key) const;
  Data& Set(std::string_view key, Data value);
  /// Removes an entry and returns it, or a null value.
  Data Take(std::string_view key);
  void Add(Data value) { EditArray().push_back(std::move(value)); }

  /// Throws `ContentError` with this value's file and line.
  [[noreturn]] void Fail(std::string_view message) const;
  /// Fails with "unknown <what> '<name>'", and the nearest of the valid names.
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string>& valid) const;

  bool operator==(const Data& other) const { return value_ == other.value_; }

  Origin origin;

 private:
  template <class T>
  const T& Expect(const char* kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Map> value_;
};

/// The one of `valid` that is the fewest slips away from `name`, or empty when there is none.
std::string_view NearestName(std::string_view name, std::span<const std::string_view> valid);

}  // namespace engine
