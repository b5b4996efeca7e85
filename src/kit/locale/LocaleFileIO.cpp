/*
 * Turns string tables into bytes and back. The Take functions cut their piece off the front of one
 * shared view, so the order of calls is the format itself, and Encode must put the pieces in the
 * order in which Decode takes them. Decode throws on bad bytes, while the two functions that read
 * stored tables log the error and return an empty one.
 */
#include "kit/locale/LocaleFileIO.h"

#include "engine/storage/Files.h"
#include "engine/storage/FormatError.h"

namespace Kelo::Locale::LocaleFileIO {
namespace {

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
  // Without this check, substr would throw std::out_of_range, which is no std::runtime_error and
  // so would get past DecodeOrLog.
  if (count > bytes.size()) throw FormatError("it ends early");
  return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

uint32_t TakeByte(std::string_view& bytes) { return static_cast<uint8_t>(TakeBytes(bytes, 1).front()); }

uint32_t TakeCount(std::string_view& bytes) {
  uint32_t count = 0;
  for (int shift = 0; shift < 32; shift += 8) count |= TakeByte(bytes) << shift;
  return count;
}

std::string TakeString(std::string_view& bytes) {
  uint32_t length = 0;
  // A length of 300 is stored as 0xAC 0x02: 0x2C is 44, and 2 << 7 is 256. A byte below 0x80 ends
  // the length, and five bytes without one are malformed.
  for (int shift = 0; shift < 32; shift += 7) {
    const uint32_t byte = TakeByte(bytes);
    length |= (byte & 0x7F) << shift;
    if (byte < 0x80) return std::string(TakeBytes(bytes, length));
  }
  throw FormatError("a text's length is malformed");
}

void PutCount(std::string& bytes, uint32_t count) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(count >> shift);
}

void PutString(std::string& bytes, std::string_view text) {
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
  bytes += static_cast<char>(length);
  bytes += text;
}

// The bytes come from a function, so that a failure to read them is caught by the same try as a
// failure to decode them.
Localizations DecodeOrLog(std::string_view name, auto read) {
  try {
    return Decode(read());
  } catch (const std::runtime_error& error) {
    Log::Error("The string table {} cannot be read: {}", name, error.what());
    return {};
  }
}

}  // namespace

std::string PackagePathOf(std::string_view resourcePath) { return fmt::format("texts/{}.bytes", resourcePath); }

Localizations Decode(std::string_view bytes) {
  Localizations table;
  for (uint32_t languages = TakeCount(bytes); languages > 0; --languages) {
    Localization& texts = table.Set(TakeString(bytes), {});
    for (uint32_t pairs = TakeCount(bytes); pairs > 0; --pairs) {
      // Taken in a statement of its own: C++ does not fix the order in which arguments are
      // evaluated, so the text could be taken before its key.
      const std::string key = TakeString(bytes);
      texts.Set(key, TakeString(bytes));
    }
  }
  return table;
}

std::string Encode(const Localizations& table) {
  std::string bytes;
  PutCount(bytes, table.Count());
  for (const auto& [language, texts] : table) {
    PutString(bytes, language);
    PutCount(bytes, texts.Count());
    for (const auto& [key, text] : texts) {
      PutString(bytes, key);
      PutString(bytes, text);
    }
  }
  return bytes;
}

Localizations ReadBinaryLocalizationFromResources(std::string_view resourcePath) {
  return DecodeOrLog(resourcePath, [&] {
    std::optional<std::string> bytes = Files::ReadPackage(PackagePathOf(resourcePath));
    if (!bytes) throw FileError("it is not in the package");
    return std::move(*bytes);
  });
}

Localizations ReadBinaryLocalization(const std::filesystem::path& file) {
  return DecodeOrLog(file.string(), [&] { return Files::Read(file); });
}

void WriteBinaryLocalization(const Localizations& table, const std::filesystem::path& file) {
  Files::Write(file, Encode(table));
}

}  // namespace Kelo::Locale::LocaleFileIO
