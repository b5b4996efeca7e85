/*
 * Stores a gift's date as three 32-bit numbers and formats it without padding.
 */
#include "online/gifts/GiftDate.h"

#include "persistence/BinaryStream.h"
#include "persistence/Persist.h"

DESCRIBE(GiftDate, void, Year, Month, Day);
PERSIST(GiftDate, void, GiftDate, Year, Month, Day);

GiftDate GiftDate::Load(BinaryReader& reader) {
  // Braces evaluate the reads from left to right, which matches the order that Write uses.
  return {reader.Read<int32_t>(), reader.Read<int32_t>(), reader.Read<int32_t>()};
}

void GiftDate::Write(BinaryWriter& writer) const {
  for (int number : {Year, Month, Day}) writer.Write<int32_t>(number);
}

// Four-digit years keep this unambiguous: 20201 is January, 202011 November.
std::string GiftDate::GetMonthHash() const { return fmt::format("{}{}", Year, Month); }

std::string GiftDate::ToString() const { return fmt::format("{}-{}-{}", Year, Month, Day); }
