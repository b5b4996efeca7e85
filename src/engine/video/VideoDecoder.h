#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/Waveform.h"

namespace engine {

/// Reads an MP4 file's pictures in order. Damage throws `FormatError`, from whichever call meets it.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  int Width() const;
  int Height() const;
  double Duration() const;  ///< Seconds.

  /// Decodes up to the picture that shows at `time`, and returns whether that is a new one.
  bool AdvanceTo(double time);
  void Rewind();
  /// The current picture as RGBA, bottom row first.
  std::span<const uint8_t> Pixels();

  /// The file's whole sound track; without frames when it has none.
  static Waveform ReadSound(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
