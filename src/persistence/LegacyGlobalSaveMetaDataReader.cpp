/*
 * Decodes the old metadata from front to back through one reader. The constructor takes the
 * version and the palette, on which the later palette reads depend, and the other calls must
 * follow the order of the file.
 */
#include "persistence/LegacyGlobalSaveMetaDataReader.h"

namespace {

constexpr uint32_t kAbsent = 0xFFFFFFFF;

}  // namespace

LegacyGlobalSaveMetaDataReader::LegacyGlobalSaveMetaDataReader(std::string_view bytes) : reader_(bytes) {
  Version = reader_.Read<int32_t>();
  // A text takes 4 bytes at least.
  for (int count = reader_.ReadCount(sizeof(int32_t)); count > 0; --count) StringBuffer.Add(ReadString());
}

int LegacyGlobalSaveMetaDataReader::ReadIDCount() { return reader_.ReadCount(sizeof(uint32_t)); }

std::optional<IDcomponent> LegacyGlobalSaveMetaDataReader::ReadID() {
  const auto number = reader_.Read<uint32_t>();
  // Returning before the palette read keeps the stream in step: an absent id takes 4 bytes, a
  // present one 8.
  if (number == kAbsent) return std::nullopt;
  return IDcomponent(ReadPaletteString().value_or(""), number);
}

std::string LegacyGlobalSaveMetaDataReader::ReadString() { return reader_.ReadLegacyText(); }

std::optional<std::string> LegacyGlobalSaveMetaDataReader::ReadPaletteString() {
  const auto index = reader_.Read<uint32_t>();
  if (index == kAbsent) return std::nullopt;
  // With 3 texts, index 2 is the last accepted.
  if (index >= static_cast<uint32_t>(StringBuffer.Count()))
    throw FormatError(fmt::format("The palette of {} texts has no text {}", StringBuffer.Count(), index));
  return StringBuffer[index];
}
