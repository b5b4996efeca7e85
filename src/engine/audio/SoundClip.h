#pragma once

#include "engine/audio/Waveform.h"
#include "engine/scene/Assets.h"

namespace engine {

/// A sound, loaded from a ".wav" in the package.
class SoundClip : public Asset {
 public:
  explicit SoundClip(Waveform waveform) : waveform_(std::make_shared<const Waveform>(std::move(waveform))) {}

  float Length() const { return static_cast<float>(SampleCount()) / SampleRate(); }  ///< Seconds.
  int SampleCount() const { return waveform_->Frames(); }                            ///< For each channel.
  int SampleRate() const { return waveform_->Rate; }
  const std::shared_ptr<const Waveform>& Sound() const { return waveform_; }

 protected:
  void OnDestroyed() override { waveform_ = std::make_shared<const Waveform>(); }

 private:
  std::shared_ptr<const Waveform> waveform_;
};

}  // namespace engine
