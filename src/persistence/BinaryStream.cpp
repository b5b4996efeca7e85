#include "persistence/BinaryStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

static bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// How many UTF-16 code units the character that starts with this byte takes.
static int CodeUnitsOf(char byte) { return ContinuesCharacter(byte) ? 0 : (byte & 0xF8) == 0xF0 ? 2 : 1; }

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
