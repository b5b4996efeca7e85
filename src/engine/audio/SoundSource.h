#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays one clip at a time from its node. Changes to its fields are heard from the end of the frame on. It keeps
/// its position by the real clock, with or without a sound device, and stops when it is disabled or deactivated.
class SoundSource : public Component {
 public:
  Ref<SoundClip> Clip;    ///< Changing it stops the sound.
  bool AutoPlay = false;  ///< Plays at every activation.
  bool Loop = false;
  float Volume = 1;        ///< Heard as if within [0, 1]; `SetVolume` also keeps the field there.
  float Pitch = 1;         ///< Also the speed. Negative plays backwards.
  float Pan = 0;           ///< From -1, left, to 1, right.
  float SpatialBlend = 0;  ///< From 0, flat, to 1, heard from the node's place.
  float MinDistance = 1;   ///< Between these two distances from the listener, the volume falls linearly to 0.
  float MaxDistance = 500;
  float Spread = 0;    ///< Degrees. At 0 a sound to one side is in that ear alone, and at 180 in both alike.
  int Priority = 128;  ///< For those who share sources out: lower matters more. Every source is heard.
  bool IgnoreListenerVolume = false;

  void SetVolume(float volume) { Volume = Clamp01(volume); }

  /// Goes on after a pause, starts from where `SetTime` put a stopped source, and restarts one that is playing.
  void Play() { PlayDelayed(0); }
  /// Counts as playing while it waits.
  void PlayDelayed(float seconds);
  void Pause();
  /// Also rewinds.
  void Stop();
  bool IsPlaying() const { return playing_ && Clip == playingClip_; }

  /// The position in the clip, in seconds or in samples.
  float Time() const;
  void SetTime(float seconds);
  int TimeSamples() const { return static_cast<int>(position_); }
  void SetTimeSamples(int samples);

  /// Moves all playing sources on, and hands their changes to the mixer.
  static void AdvanceAll();

 protected:
  void OnActivate() override;
  void OnDeactivate() override { Stop(); }

 private:
  /// Returns whether it plays on.
  bool Advance();
  void UpdateVoice();
  void Silence();
  Mixer::Controls CurrentControls() const;

  Ref<SoundClip> playingClip_;
  bool playing_ = false;
  double position_ = 0;    ///< Samples.
  double advancedTo_ = 0;  ///< The sound clock's time of `position_`; in the future during a delay.
  Mixer::VoiceId voice_ = 0;
};

}  // namespace engine
