#pragma once

#include "objects/KeloComponent.h"
#include "presentation/sound/AudioParameters.h"
#include "presentation/sound/SyncedAudio.h"

/// Starts and stops a looping sound. Its owner must create it as a part.
class PlaySoundLoop : public KeloComponent {
 public:
  bool Enabled = false;
  bool CanBeTurnedOffByMusicSetting = false;
  Ref<SoundClip> AudioClip;
  List<Ref<SoundClip>> AudioClips;  ///< If there are any, one is chosen at creation instead.
  Ref<Node> FollowOverride;         ///< The emitter, when that is not the owner.
  AudioParameters Parameters;
  SyncedAudio Sync;

  Ref<::AudioParams> AudioParams;  ///< Of the running loop.
  bool IsPlaying = false;          ///< From `Play` to `Stop`, even if something else cuts the sound off.

  void OnCreate(Ref<ComponentContainer> container) override;

  /// A delay stays for later plays.
  void Play(float delay = 0);
  void Stop();
};
