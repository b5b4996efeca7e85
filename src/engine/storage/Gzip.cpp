#include "engine/storage/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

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

void Deflate(z_stream& zip, std::string& output, std::string_view bytes, int flush) {
  zip.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  zip.avail_in = static_cast<uInt>(bytes.size());
  Deflate(zip, output, flush);
}

void Begin(z_stream& zip) {
  if (deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGzipFraming, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
}

/// Bytes are gathered into pieces of this size, which a thread of the compressor's own deflates while the next
/// are written: a long text is compressed in about the time that compressing takes, not in that and the writing.
constexpr size_t kPiece = 64 << 10;
/// Pieces that wait for the thread, at most: a megabyte. A writer that finds them all waiting waits itself until half
/// are deflated, not for each in turn, so that neither wakes the other for every piece.
constexpr size_t kMostWaiting = 16;

}  // namespace

struct Compressor::Stream {
  z_stream zip{};
  std::string output;
  std::string gathering;  ///< Not yet a whole piece.

  // Between the writer and the thread. The stream and its output are the thread's until it has been joined.
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> waiting;
  bool ending = false;
  std::exception_ptr failure;  ///< The thread's, read once it has been joined.
  std::thread deflater;

  void DeflateWhatComes() {
    for (;;) {
      std::string piece;
      bool roomAgain = false;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !waiting.empty() || ending; });
        if (waiting.empty()) return;
        piece = std::move(waiting.front());
        waiting.pop_front();
        roomAgain = waiting.size() == kMostWaiting / 2;
      }
      if (roomAgain) changed.notify_all();
      if (failure) continue;
      try {
        Deflate(zip, output, piece, Z_NO_FLUSH);
      } catch (...) {
        failure = std::current_exception();
      }
    }
  }

  void Hand(std::string piece) {
    if (!deflater.joinable()) deflater = std::thread([this] { DeflateWhatComes(); });
    {
      std::unique_lock lock(mutex);
      if (waiting.size() >= kMostWaiting) changed.wait(lock, [&] { return waiting.size() <= kMostWaiting / 2; });
      waiting.push_back(std::move(piece));
    }
    changed.notify_all();
  }

  /// Waits until the thread has deflated every piece handed to it, or with `abandon` only the one it has begun,
  /// and ends it.
  void Join(bool abandon = false) {
    if (!deflater.joinable()) return;
    {
      std::lock_guard lock(mutex);
      ending = true;
      if (abandon) waiting.clear();
    }
    changed.notify_all();
    deflater.join();
  }
};

Compressor::Compressor() : stream_(std::make_unique<Stream>()) { Begin(stream_->zip); }

Compressor::~Compressor() {
  stream_->Join(/*abandon=*/true);  // Nobody will read what is not finished.
  deflateEnd(&stream_->zip);
}

void Compressor::Add(std::string_view bytes) {
  Stream& stream = *stream_;
  stream.gathering.append(bytes);
  if (stream.gathering.size() < kPiece) return;
  stream.Hand(std::exchange(stream.gathering, {}));
  stream.gathering.reserve(kPiece);
}

std::string Compressor::Finish() {
  Stream& stream = *stream_;
  stream.Join();
  if (stream.failure) std::rethrow_exception(stream.failure);
  Deflate(stream.zip, stream.output, std::exchange(stream.gathering, {}), Z_FINISH);
  std::string output = std::move(stream.output);
  output.resize(stream.zip.total_out);
  output.shrink_to_fit();
  return output;
}

std::string Compress(std::string_view bytes) {
  z_stream zip{};
  Begin(zip);
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanup(&zip, deflateEnd);
  std::string output;
  Deflate(zip, output, bytes, Z_FINISH);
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
