/*
 * Converts a GUID between 32 hexadecimal digits and two 64-bit halves, and stores it in content as
 * lower-case text.
 */
#include "persistence/GUIDStruct.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/storage/FormatError.h"

GUIDStruct::GUIDStruct(std::string_view guid) {
  constexpr size_t kHalf = EngineConstants::GUID_LENGTH / 2;
  auto parse = [&](size_t start, int64_t& part) {
    uint64_t bits = 0;
    const char* end = guid.data() + start + kHalf;
    // Parsing must stop exactly at the half's end, so a stray character anywhere fails. Sixteen
    // digits always fit 64 bits.
    bool whole = std::from_chars(guid.data() + start, end, bits, 16).ptr == end;
    part = static_cast<int64_t>(bits);
    return whole;
  };
  // The length is tested first, since `parse` reads at fixed offsets.
  if (guid.size() != EngineConstants::GUID_LENGTH || !parse(0, GUIDPart1) || !parse(kHalf, GUIDPart2))
    throw FormatError(fmt::format("{} is not a valid guid!", guid));
}

std::string GUIDStruct::GetGUID() const {
  // The halves are printed unsigned and zero-padded: -1 gives sixteen Fs, and 255 gives fourteen
  // zeros, then FF.
  return fmt::format("{:016X}{:016X}", static_cast<uint64_t>(GUIDPart1), static_cast<uint64_t>(GUIDPart2));
}

std::string GUIDStruct::ToLowerCase() const {
  return fmt::format("{:016x}{:016x}", static_cast<uint64_t>(GUIDPart1), static_cast<uint64_t>(GUIDPart2));
}

GUIDStruct engine::Codec<GUIDStruct>::Read(const Data& data) {
  try {
    return GUIDStruct(data.AsText());
  } catch (const FormatError& error) {
    data.Fail(error.what());
  }
}

Data engine::Codec<GUIDStruct>::Write(const GUIDStruct& value) { return value.ToLowerCase(); }
