#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound. A frame is one sample of each channel.
struct Waveform {
  int Rate = 44100;              ///< Frames a second.
  int Channels = 1;              ///< 1 or 2.
  std::vector<int16_t> Samples;  ///< Interleaved.

  int Frames() const { return static_cast<int>(Samples.size() / Channels); }

  /// Throws `FormatError` for anything but a whole 16-bit WAV file of one or two channels.
  static Waveform FromWav(std::string_view file);
  std::string ToWav() const;
};

}  // namespace engine
