#include "engine/storage/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace engine::Gzip {
namespace {

constexpr int kWindowWithGzipFraming = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

z_stream StreamOver(std::string_view bytes) {
  z_stream zip{};
  zip.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  zip.avail_in = static_cast<uInt>(bytes.size());
  return zip;
}

void OfferRoom(z_stream& zip, std::string& output, size_t size) {
  output.resize(size);
  zip.next_out = reinterpret_cast<Bytef*>(output.data()) + zip.total_out;
  zip.avail_out = static_cast<uInt>(size - zip.total_out);
}

}  // namespace

std::string Compress(std::string_view bytes) {
  z_stream zip = StreamOver(bytes);
  if (deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGzipFraming, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanup(&zip, deflateEnd);
  // Room for what text commonly shrinks to, grown as needed: room offered is written over, so the bound that
  // incompressible bytes need would cost a save as much memory again as the text it compresses.
  constexpr size_t kLikelyRatio = 4, kLeastRoom = 4096;
  const size_t bound = deflateBound(&zip, bytes.size());
  std::string output;
  for (size_t room = std::min(bound, bytes.size() / kLikelyRatio + kLeastRoom);; room = std::min(bound, room * 2)) {
    OfferRoom(zip, output, room);
    const int result = deflate(&zip, Z_FINISH);
    if (result == Z_STREAM_END) break;
    if ((result != Z_OK && result != Z_BUF_ERROR) || room == bound) throw std::runtime_error("Compression failed");
  }
  output.resize(zip.total_out);
  output.shrink_to_fit();
  return output;
}

std::string Decompress(std::string_view stream, size_t limit) {
  constexpr size_t kLikelyRatio = 8, kLargestTrustedRatio = 64, kTrailer = 8;
  z_stream zip = StreamOver(stream);
  if (inflateInit2(&zip, kWindowWithGzipFraming)) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&zip, inflateEnd);
  // The trailer tells the length of what it holds. It is only a hint, and a damaged one must not take memory: but
  // room offered is written over, and a crowded room's text, grown by doubling, would take twice what it needs.
  size_t room = (stream.size() + 1) * kLikelyRatio;
  if (stream.size() >= kTrailer) {
    size_t told = 0;
    for (int i = 1; i <= 4; ++i) told = told << 8 | static_cast<uint8_t>(stream[stream.size() - i]);
    if (told > 0 && told < stream.size() * kLargestTrustedRatio) room = told + 1;
  }
  std::string output;
  for (;; room *= 2) {
    OfferRoom(zip, output, std::min(room, limit + 1));
    const int result = inflate(&zip, Z_NO_FLUSH);
    if (zip.total_out > limit) throw FormatError("The gzip stream holds too much");
    if (result == Z_STREAM_END) break;
    if (result != Z_OK && result != Z_BUF_ERROR) throw FormatError("The gzip stream is damaged");
    if (zip.avail_out > 0) throw FormatError("The gzip stream ends early");
  }
  output.resize(zip.total_out);
  return output;
}

}  // namespace engine::Gzip
