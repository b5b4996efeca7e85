#pragma once

#include <cstdint>

namespace engine {

class Mixer;

/// The system's default output, fed from a mixer on a thread of its own.
class SoundDevice {
 public:
  /// Throws when there is none.
  explicit SoundDevice(Mixer& mixer);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  void SetPaused(bool paused);

 private:
  uint32_t id_ = 0;
};

}  // namespace engine
