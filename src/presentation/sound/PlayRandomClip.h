#pragma once

#include "objects/KeloComponent.h"
#include "presentation/sound/AudioParameters.h"
#include "presentation/sound/SyncedAudio.h"

/// Plays one clip of a list, and never two at once. Unless an owner creates it as a part, it sounds from the camera.
class PlayRandomClip : public KeloComponent {
 public:
  bool Enabled = false;
  List<Ref<SoundClip>> AudioClips;
  AudioParameters Parameters;  ///< Its clip is overwritten with the chosen one.
  SyncedAudio Sync;

  Ref<::AudioParams> AudioParams;  ///< Of the last play, until that ends.
  int currentAudioClipIndex = -1;

  /// A negative index picks a random clip. Ignored while the last one still plays.
  void Play(int clipIndex = -1, bool allowDuplicates = false);
  void Stop();
  void TryPlayOrStop(bool play);
  bool IsPlaying() const { return AudioParams && AudioParams->IsPlaying(); }
  Ref<::AudioParams> GetAudioParams() const { return AudioParams; }
};
