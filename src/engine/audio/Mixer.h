#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/audio/Waveform.h"

namespace engine {

/// Adds the playing voices up into stereo frames. The main thread steers it while the device's thread renders.
class Mixer {
 public:
  static constexpr int kRate = 48000;

  using VoiceId = uint64_t;  ///< Never 0. Those of finished voices are harmless.

  struct Controls {
    std::array<float, 2> Gains{1, 1};  ///< Left and right. Changes glide, so that they do not click.
    float Pitch = 1;                   ///< Negative plays backwards.
    bool Loop = false;
  };

  /// Plays from `frame` of the waveform, after `delay` seconds.
  VoiceId Start(std::shared_ptr<const Waveform> waveform, double frame, double delay, const Controls& controls);
  void Steer(VoiceId voice, const Controls& controls);
  /// Fades the voice out within a few milliseconds.
  void Stop(VoiceId voice);

  /// Fills interleaved left and right samples, each within [-1, 1].
  void Render(std::span<float> output);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const Waveform> waveform;
    double frame;
    size_t silentFrames;
    Controls controls;
    std::array<float, 2> gains;
    bool stopping = false;

    /// Adds itself to the output, and returns whether there is more to come.
    bool Mix(std::span<float> output);
    float Interpolate(int channel) const;
  };

  Voice* Find(VoiceId id);
  void Limit(std::span<float> output);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  float limiterGain_ = 1;
};

}  // namespace engine
