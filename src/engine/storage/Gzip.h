#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/FormatError.h"

namespace engine::Gzip {

constexpr size_t kDefaultLimit = 256 << 20;

/// The same bytes give the same result on every run.
std::string Compress(std::string_view bytes);

/// Compresses bytes as they come, so that a long text need never be whole in memory. Bytes added in any pieces
/// give what `Compress` gives for all of them. They are deflated on a thread of the compressor's own while more are
/// added, so that writing and compressing a long text take little more than the compressing.
class Compressor {
 public:
  Compressor();
  ~Compressor();
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  void Add(std::string_view bytes);
  /// The stream, once; nothing can be added after.
  std::string Finish();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};
/// Throws `FormatError` when the stream is cut short, fails its checksum, or holds more than `limit` bytes.
std::string Decompress(std::string_view stream, size_t limit = kDefaultLimit);

}  // namespace engine::Gzip
