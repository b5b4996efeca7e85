/*
 * Reads and writes the list of gradient hashes, and turns a hash's place in it into a texture
 * coordinate.
 */
#include "svgruntime/GradientTable.h"

#include <algorithm>

namespace svg {

GradientTable::GradientTable(ByteView file) {
  try {
    ByteReader reader(file);
    hashes.resize(reader.ReadCount(sizeof(uint32_t)));
    for (uint32_t& hash : hashes) hash = reader.Read<uint32_t>();
  } catch (const DamagedData&) {
    // The list was sized before reading, so it may hold zeros for hashes that never came.
    hashes.clear();
  }
}

float GradientTable::Offset(uint32_t hash) const {
  const auto row = std::ranges::find(hashes, hash);
  if (row == hashes.end()) return 0;
  // The half reaches the middle of the row: row 1 of 4 gives 1.5 / 4 = 0.375.
  return (static_cast<float>(row - hashes.begin()) + 0.5f) / static_cast<float>(hashes.size());
}

Bytes GradientTable::Encode(std::span<const uint32_t> sortedHashes) {
  Bytes file;
  Append(file, static_cast<uint32_t>(sortedHashes.size()));
  for (uint32_t hash : sortedHashes) Append(file, hash);
  return file;
}

}  // namespace svg
