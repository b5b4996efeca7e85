#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/FormatError.h"

static_assert(std::endian::native == std::endian::little, "Save files hold little-endian numbers");

/// Builds the contents of a binary save file.
class BinaryWriter {
 public:
  template <class T>
    requires std::is_arithmetic_v<T>
  void Write(std::type_identity_t<T> value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  /// Its length in UTF-16 code units, then the text in UTF-8.
  void WriteText(std::string_view text);

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Reads what `BinaryWriter` writes. Running out of bytes throws `FormatError`.
class BinaryReader {
 public:
  /// `bytes` must outlive the reader.
  explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Take(1)[0] != 0;
    } else {
      T value;
      std::memcpy(&value, Take(sizeof value).data(), sizeof value);
      return value;
    }
  }
  /// A 32-bit count of what follows, which must not be negative, nor more than the bytes left can hold when each
  /// takes at least `smallestElement` bytes.
  int ReadCount(size_t smallestElement = 1);
  std::string ReadText();
  /// A text of the old binary saves: a 32-bit count of UTF-16 code units, then UTF-8, in which what is none reads as
  /// U+FFFD.
  std::string ReadLegacyText();

  /// What is left to read.
  std::string_view Rest() const { return rest_; }
  std::string_view Take(size_t count);

  std::string_view rest_;
};
