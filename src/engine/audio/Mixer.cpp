/*
 * Mixes voices into one stereo stream. Start, Steer and Stop only alter the list of voices and
 * their controls; the sound itself is made in Render, which lets each voice add itself, drops
 * those that are done and then limits the sum. One mutex guards the voices, and Render holds it
 * for the whole buffer, so the other methods may wait that long.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A gain goes from 0 to 1 in 240 frames, and the limiter recovers from 0 to 1 in 24000, half a
// second.
constexpr float kGainStepPerFrame = 1 / (0.005f * Mixer::kRate);
constexpr float kLimiterRecoveryPerFrame = 1 / (0.5f * Mixer::kRate);
/// Samples: far beyond any wait, and exact in a double.
constexpr double kLatestStart = 0x1p52;

}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const Waveform> waveform, double frame, double delay,
                            const Controls& controls) {
  // The middle of a sound is faded in; its start has its own attack.
  const std::array<float, 2> gains = frame == 0 ? controls.Gains : std::array<float, 2>{};
  // Seconds to the nearest frame: 0.25 becomes 12000. The limit keeps the conversion to an integer
  // in range.
  const auto wait = static_cast<size_t>(delay > 0 ? std::min(delay * kRate + 0.5, kLatestStart) : 0);
  const std::lock_guard lock(mutex_);
  voices_.push_back({++lastId_, std::move(waveform), frame, wait, controls, gains});
  return lastId_;
}

void Mixer::Steer(VoiceId id, const Controls& controls) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->controls = controls;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) {
    voice->stopping = true;
    voice->controls.Gains = {};
  }
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::lock_guard lock(mutex_);
  for (auto voice = voices_.begin(); voice != voices_.end();)
    voice = voice->Mix(output) ? voice + 1 : voices_.erase(voice);
  Limit(output);
}

// A stopping voice counts as gone, so a later Steer cannot turn it up again during its fade.
Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  return voice == voices_.end() || voice->stopping ? nullptr : &*voice;
}

/// Many sounds at once are turned down together instead of clipping.
void Mixer::Limit(std::span<float> output) {
  for (size_t i = 0; i + 1 < output.size(); i += 2) {
    const float peak = std::max({std::abs(output[i]), std::abs(output[i + 1]), 1.0f});
    // Drops at once but recovers slowly. A peak of 2 sets the gain to 0.5, which brings that frame
    // to 1; as the peak is taken as at least 1, quiet sound is never boosted.
    limiterGain_ = std::min(limiterGain_ + kLimiterRecoveryPerFrame, 1 / peak);
    output[i] *= limiterGain_;
    output[i + 1] *= limiterGain_;
  }
}

bool Mixer::Voice::Mix(std::span<float> output) {
  const int length = waveform->Frames();
  // A voice stopped during its delay has not been heard, so it needs no fade.
  if (length == 0 || (stopping && silentFrames > 0)) return false;
  const size_t skipped = std::min(silentFrames, output.size() / 2);
  silentFrames -= skipped;

  // Waveform frames per output frame: 0.91875 for a 44100 Hz sound at pitch 1.
  const double step = static_cast<double>(controls.Pitch) * waveform->Rate / kRate;
  for (size_t i = skipped * 2; i + 1 < output.size(); i += 2, frame += step) {
    if (frame < 0 || frame >= length) {
      if (!controls.Loop) return false;
      // Wraps in both directions: with a length of 100, frame -1 becomes 99.
      frame -= std::floor(frame / length) * length;
    }
    const float left = Interpolate(0);
    const std::array samples{left, waveform->Channels == 2 ? Interpolate(1) : left};
    for (int side : {0, 1}) {
      gains[side] += std::clamp(controls.Gains[side] - gains[side], -kGainStepPerFrame, kGainStepPerFrame);
      output[i + side] += samples[side] * gains[side];
    }
    // The comparison is exact because the last glide step adds the whole remaining difference.
    if (stopping && gains == controls.Gains) return false;
  }
  return true;
}

/// A Catmull-Rom curve through the four nearest samples.
float Mixer::Voice::Interpolate(int channel) const {
  const int length = waveform->Frames();
  // Mix wraps or ends on negative frames first, so cutting off the fraction rounds down.
  const int whole = static_cast<int>(frame);
  const auto at = [&](int index) -> float {
    if (index < 0 || index >= length)
      index = controls.Loop ? (index + length) % length : std::clamp(index, 0, length - 1);
    return waveform->Samples[index * waveform->Channels + channel];
  };
  const float a = at(whole - 1), b = at(whole), c = at(whole + 1), d = at(whole + 2);
  const auto t = static_cast<float>(frame - whole);
  return (b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / 32768;
}

}  // namespace engine
