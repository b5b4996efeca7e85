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

struct Compressor::Stream {
  z_stream zip{};
  std::string output;
};

Compressor::Compressor() : stream_(std::make_unique<Stream>()) {
  if (deflateInit2(&stream_->zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGzipFraming, kMemoryLevel,
                   Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
}

Compressor::~Compressor() { deflateEnd(&stream_->zip); }

namespace {

/// Deflates what the stream holds, growing its output as needed. Room offered is written over, so the output is
/// given what text commonly shrinks to, doubled whenever it fills: the bound that incompressible bytes need would
/// cost a save as much memory again as the text it compresses.
void Deflate(z_stream& zip, std::string& output, int flush) {
  constexpr size_t kLikelyRatio = 4, kLeastRoom = 4096;
  for (;;) {
    if (zip.total_out == output.size()) {
      OfferRoom(zip, output, std::max(output.size() * 2, zip.avail_in / kLikelyRatio + kLeastRoom));
    } else {
      OfferRoom(zip, output, output.size());
    }
    const int result = deflate(&zip, flush);
    if (result == Z_STREAM_END) return;
    if (result != Z_OK && result != Z_BUF_ERROR) throw std::runtime_error("Compression failed");
    if (flush == Z_NO_FLUSH && zip.avail_in == 0) return;
  }
}

}  // namespace

void Compressor::Add(std::string_view bytes) {
  z_stream& zip = stream_->zip;
  zip.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  zip.avail_in = static_cast<uInt>(bytes.size());
  Deflate(zip, stream_->output, Z_NO_FLUSH);
}

std::string Compressor::Finish() {
  z_stream& zip = stream_->zip;
  zip.next_in = nullptr;
  zip.avail_in = 0;
  Deflate(zip, stream_->output, Z_FINISH);
  std::string output = std::move(stream_->output);
  output.resize(zip.total_out);
  output.shrink_to_fit();
  return output;
}

std::string Compress(std::string_view bytes) {
  Compressor compressor;
  compressor.Add(bytes);
  return compressor.Finish();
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
