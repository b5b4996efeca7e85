#include "persistence/BinaryStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

static bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// How many UTF-16 code units the character that starts with this byte takes.
static int CodeUnitsOf(char byte) { return ContinuesCharacter(byte) ? 0 : (byte & 0xF8) == 0xF0 ? 2 : 1; }

namespace {

/// The U+FFFD that stands for what is not UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The length of the UTF-8 character at the start of `bytes`, and its UTF-16 code units; 0 for what is none.
std::pair<size_t, int> MeasureCharacter(std::string_view bytes) {
  if (bytes.empty()) return {0, 1};
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (first < 0x80) return {1, 1};
  const size_t length = first >= 0xC2 && first < 0xE0   ? 2
                        : first >= 0xE0 && first < 0xF0 ? 3
                        : first >= 0xF0 && first < 0xF5 ? 4
                                                        : 0;
  if (length == 0 || bytes.size() < length) return {0, 1};
  uint32_t point = first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {0, 1};
    point = point << 6 | (next & 0x3F);
  }
  constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[length] || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF) return {0, 1};
  return {length, point >= 0x10000 ? 2 : 1};
}

}  // namespace

void BinaryWriter::WriteText(std::string_view text) {
  int units = 0;
  for (char byte : text) units += CodeUnitsOf(byte);
  Write<int32_t>(units);
  bytes_ += text;
}

int BinaryReader::ReadCount(size_t smallestElement) {
  int count = Read<int32_t>();
  if (count < 0) throw engine::FormatError("A count is negative");
  // Checked before anything is made for them, so that a damaged count cannot ask for gigabytes.
  if (static_cast<size_t>(count) > rest_.size() / smallestElement)
    throw engine::FormatError(
        fmt::format("A count of {} is more than the {} bytes left can hold", count, rest_.size()));
  return count;
}

std::string BinaryReader::ReadText() {
  std::string text;
  for (int units = ReadCount(); units > 0;) {
    char first = Read<char>();
    if (ContinuesCharacter(first)) throw engine::FormatError("A text is not in UTF-8");
    units -= CodeUnitsOf(first);
    text += first;
    text += Take(std::max(std::countl_one(static_cast<uint8_t>(first)) - 1, 0));
  }
  return text;
}

std::string_view BinaryReader::Take(size_t count) {
  if (count > rest_.size()) throw engine::FormatError("Unable to read beyond the end of the stream");
  std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

std::string BinaryReader::ReadLegacyText() {
  // Counted in UTF-16 code units, each of which takes a byte at least.
  std::string text;
  for (int units = ReadCount(); units > 0;) {
    const auto [length, taken] = MeasureCharacter(rest_);
    text += length ? Take(length) : (Take(1), kReplacement);
    units -= taken;
  }
  return text;
}
