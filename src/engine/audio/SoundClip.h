#pragma once

#include <memory>

#include "engine/audio/Waveform.h"
#include "engine/scene/Assets.h"

namespace engine {

/// A sound, loaded from a ".wav" in the package. A long one (a song, an ambience's loop) keeps only its length: its
/// samples are read from the package when a voice starts and no other voice holds them, and go when the last voice
/// that plays them ends, so that a scene's songs take no memory once it is left.
class SoundClip : public Asset {
 public:
  /// Samples, in bytes, above which a clip from the package is read again whenever it is played.
  static constexpr size_t kLongestHeldWhole = 512 * 1024;

  explicit SoundClip(Waveform waveform);

  float Length() const { return static_cast<float>(SampleCount()) / SampleRate(); }  ///< Seconds.
  int SampleCount() const { return frames_; }                                        ///< For each channel.
  int SampleRate() const { return rate_; }
  /// What a voice plays. For a long clip that no voice holds it is read from the package, and is silence when the
  /// package fails to give it.
  std::shared_ptr<const Waveform> Sound() const;
  /// Whether its samples are in memory now.
  bool IsHeld() const { return whole_ || !shared_.expired(); }

 protected:
  void OnDestroyed() override;

 private:
  friend struct SoundClipLoader;

  int frames_ = 0;
  int rate_ = 44100;
  bool readWhenPlayed_ = false;
  std::shared_ptr<const Waveform> whole_;
  mutable std::weak_ptr<const Waveform> shared_;
};

}  // namespace engine
