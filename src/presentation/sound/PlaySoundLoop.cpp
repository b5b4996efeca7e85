/*
 * Settles the clip and the loop flag once at creation, then builds a new request from them for
 * each play and passes it to the audio manager and the sync group. Creation must therefore come
 * before the first play.
 */
#include "presentation/sound/PlaySoundLoop.h"

#include "frame/Extensions.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(PlaySoundLoop, KeloComponent, Enabled, CanBeTurnedOffByMusicSetting, AudioClip, AudioClips, FollowOverride,
         Parameters, Sync);

void PlaySoundLoop::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  KeloComponent::OnCreate(container);
  if (!AudioClips.Empty()) {
    Parameters.Clip = Extensions::GetRandom(AudioClips);
  } else if (AudioClip) {
    Parameters.Clip = AudioClip;
  }
  Parameters.Loop = true;
  IsPlaying = false;
}

void PlaySoundLoop::Play(float delay) {
  if (!Enabled || (CanBeTurnedOffByMusicSetting && !AudioManager::AllowedToPlayMusic())) return;
  // A delay of 0 keeps the stored one: `Play(2)` followed by `Play()` gives both a delay of 2.
  if (delay != 0) Parameters.Delay = delay;
  AudioParams = ::AudioParams::CreateForEmitter(FollowOverride ? FollowOverride : MyTransform, Parameters);
  if (!AudioParams) return;
  if (!AudioParams->Clip()) return Log::Warning("AudioParams.Clip == null");
  AudioManager::Play(AudioParams);
  Sync.OnAudioStart(AudioParams);
  IsPlaying = true;
}

void PlaySoundLoop::Stop() {
  if (!Enabled) return;
  IsPlaying = false;
  if (!AudioParams) return;
  Sync.OnAudioStop();
  AudioManager::Stop(AudioParams);
}
