#pragma once

#include <string>
#include <string_view>

#include "engine/storage/FormatError.h"

namespace engine::Gzip {

constexpr size_t kDefaultLimit = 256 << 20;

/// The same bytes give the same result on every run.
std::string Compress(std::string_view bytes);
/// Throws `FormatError` when the stream is cut short, fails its checksum, or holds more than `limit` bytes.
std::string Decompress(std::string_view stream, size_t limit = kDefaultLimit);

}  // namespace engine::Gzip
