/*
 * Converts sound between 16-bit WAV files held in memory and interleaved samples. Reading drops
 * the 12-byte file header, searches the chunks for the format and, once that is accepted, for the
 * data. Writing builds the same two chunks and wraps them in an outer one. Both directions copy
 * the format struct and the samples as raw bytes.
 */
#include "engine/audio/Waveform.h"

#include <bit>
#include <cstring>

#include "engine/storage/FormatError.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

// Copied to and from the file whole, so the order and widths of the fields are the file's layout:
// 16 bytes without padding.
struct WavFormat {
  uint16_t encoding = 1;  ///< Plain integers.
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
};

constexpr size_t kWavChunkHeader = 8;
constexpr uint32_t kHighestWavRate = 384000;

// Searches from the front at each call, so the order of chunks does not matter. The size is read
// right behind the name, so `name` must have four letters.
std::string_view FindWavChunk(std::string_view chunks, std::string_view name) {
  while (chunks.size() >= kWavChunkHeader) {
    uint32_t size;
    std::memcpy(&size, chunks.data() + name.size(), sizeof size);
    if (size > chunks.size() - kWavChunkHeader) break;
    if (chunks.starts_with(name)) return chunks.substr(kWavChunkHeader, size);
    // Chunks start at even offsets: one of 5 bytes is passed by moving on 8 + 5 + 1 = 14. The
    // minimum covers a last chunk without its padding byte.
    chunks.remove_prefix(std::min(chunks.size(), kWavChunkHeader + size + size % 2));
  }
  throw FormatError("The WAV file is cut short");
}

std::string WavChunk(std::string_view name, const void* contents, size_t size) {
  const auto size32 = static_cast<uint32_t>(size);
  return std::string(name)
      .append(reinterpret_cast<const char*>(&size32), sizeof size32)
      .append(static_cast<const char*>(contents), size);
}

}  // namespace

Waveform Waveform::FromWav(std::string_view file) {
  constexpr size_t kFileHeader = 12;
  if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(kWavChunkHeader, 4) != "WAVE") {
    throw FormatError("Not a WAV file");
  }
  file.remove_prefix(kFileHeader);

  WavFormat format;
  // A chunk that is too short copies fewer bytes and is refused below; extra bytes in a longer one
  // are ignored.
  const size_t copied = FindWavChunk(file, "fmt ").copy(reinterpret_cast<char*>(&format), sizeof format);
  if (copied != sizeof format || format.encoding != 1 || format.bitsPerSample != 16 || format.channels < 1 ||
      format.channels > 2 || format.rate < 1 || format.rate > kHighestWavRate) {
    throw FormatError("Only 16-bit mono and stereo WAV files can be played");
  }

  const std::string_view data = FindWavChunk(file, "data");
  Waveform waveform{static_cast<int>(format.rate), format.channels, {}};
  // Rounds down to whole frames: 10 bytes of stereo hold 5 samples, of which 5 / 2 * 2 = 4 are
  // kept.
  waveform.Samples.resize(data.size() / sizeof(int16_t) / format.channels * format.channels);
  data.copy(reinterpret_cast<char*>(waveform.Samples.data()), waveform.Samples.size() * sizeof(int16_t));
  return waveform;
}

std::string Waveform::ToWav() const {
  WavFormat format;
  format.channels = Channels;
  format.rate = Rate;
  format.bytesPerFrame = Channels * sizeof(int16_t);
  format.bytesPerSecond = Rate * format.bytesPerFrame;
  // Both chunks have even sizes, so no padding is written. "WAVE" is part of the outer chunk's
  // contents and counts towards its size.
  const std::string body = "WAVE" + WavChunk("fmt ", &format, sizeof format) +
                           WavChunk("data", Samples.data(), Samples.size() * sizeof(int16_t));
  return WavChunk("RIFF", body.data(), body.size());
}

}  // namespace engine
