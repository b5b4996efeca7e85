/*
 * Computes the CRC-32 of a byte view with zlib.
 */
#include "svgruntime/Bytes.h"

#include <zlib.h>

namespace svg {

uint32_t Checksum(ByteView bytes) { return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

}  // namespace svg
