/*
 * Chooses a clip, builds a fresh request from the parameters and hands it first to the audio
 * manager and then to the sync group, which expects a sound that has already started.
 */
#include "presentation/sound/PlayRandomClip.h"

#include "presentation/sound/AudioManager.h"

DESCRIBE(PlayRandomClip, KeloComponent, Enabled, AudioClips, Parameters, Sync);

void PlayRandomClip::Play(int clipIndex, bool allowDuplicates) {
  if (!Enabled || IsPlaying()) return;
  AudioManager::Stop(AudioParams);
  if (!AudioClips.Empty()) {
    // An index from the caller is used as it stands, so it must be below the list's count.
    currentAudioClipIndex = clipIndex < 0 ? Random::Int(0, AudioClips.Count()) : clipIndex;
    Parameters.Clip = AudioClips[currentAudioClipIndex];
  }
  AudioParams = ::AudioParams::CreateForEmitter(MyTransform, Parameters);
  if (!AudioParams) return;
  AudioManager::Play(AudioParams, allowDuplicates);
  Sync.OnAudioStart(AudioParams);
}

void PlayRandomClip::Stop() {
  if (!Enabled || !AudioParams) return;
  Sync.OnAudioStop();
  AudioManager::Stop(AudioParams);
}

void PlayRandomClip::TryPlayOrStop(bool play) {
  if (play == IsPlaying()) return;
  play ? Play() : Stop();
}
