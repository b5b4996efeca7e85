#pragma once

#include "presentation/sound/AudioParameters.h"

/// Plays the scene's sound requests on fixed pools of sources. In a scene without one, nothing plays.
class AudioManager : public Behaviour {
 public:
  static constexpr int kPositionalVoices = 15;

  bool Mute = false;
  bool ApplicationQuitting = false;

  static inline bool MUTE = false;  ///< The `Mute` of the manager created last.

  static Ref<AudioManager> Instance() { return instance_; }

  /// Unless `allowDuplicates`, first stops the same clip on the same emitter.
  static void Play(Ref<AudioParams> request, bool allowDuplicates = false, bool ignoreMute = false);
  static void PlayClip(Ref<SoundClip> clip);
  static void Stop(Ref<AudioParams> request);
  static void StopSource(Ref<SoundSource> source);
  static void FadeClipToVolume(Ref<AudioParams> request, float volume = 0, float duration = 1, bool stop = false);
  static void FadeOutAndStopAllClips(float duration = 1);
  /// The music switch of the settings.
  static bool AllowedToPlayMusic();

  virtual void PlayAndForget(Ref<AudioParams> request, bool allowDuplicates = false);
  void StopSound(Ref<AudioParams> request);
  void FadeClip(Ref<AudioParams> request, float volume = 0, float duration = 1, bool stop = false);
  void FadeOutAllClips(float duration);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
  void OnAppQuit() override { ApplicationQuitting = true; }
  void Tick() override;

 private:
  void Add3DSources();
  Ref<SoundSource> Create3DSource(int index);
  Ref<SoundSource> GetIdleAudioSource3D(const AudioParams& request);
  Ref<SoundSource> GetIdleAudioSource();
  void Reclaim(Ref<SoundSource> source);
  void Release(AudioParams& request);
  static void ConfigureAudioSource(SoundSource& source, AudioParams& request);
  Routine UnloadClipWithDelay(Ref<AudioParams> request);
  Routine Fade(Ref<AudioParams> request, float volume, float duration, bool stop);

  static inline Ref<AudioManager> instance_;

  List<Ref<SoundSource>> sources;    ///< For requests whose emitter is gone.
  List<Ref<SoundSource>> sources3D;  ///< Each on a node of its own, which goes under the emitter while it plays.
  Table<Ref<AudioParams>, Routine> fadeRoutines;
};
