#pragma once

#include <optional>

#include "presentation/sound/AudioParams.h"

class Sun;

/// A location's background loops and random effects, by day and by night.
class SceneAmbience : public Behaviour {
 public:
  struct BackgroundLoopProperties {
    Ref<SoundClip> Clip;
    float Volume = 1;
  };

  struct SoundEffectProperties {
    Ref<SoundClip> Clip;
    float Volume = 1;
    float Weight = 1;
    float PitchMin = 1;
    float PitchMax = 1;
  };

  bool IsLocal = true;  ///< Heard from its own place, and not from everywhere.
  float DistanceMin = 4;
  float DistanceMax = 60;
  float DayIntervalMin = 2;  ///< Seconds between effects.
  float DayIntervalMax = 5;
  float NightIntervalMin = 2;
  float NightIntervalMax = 5;
  List<BackgroundLoopProperties> BackgroundLoopPropertiesDay;
  List<BackgroundLoopProperties> BackgroundLoopPropertiesNight;
  List<BackgroundLoopProperties> BackgroundLoopPropertiesDayAndNight;
  List<SoundEffectProperties> SoundEffectPropertiesDay;
  List<SoundEffectProperties> SoundEffectPropertiesNight;

  void ToggleBackgroundLoops(bool isDay, float duration);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  struct BackgroundLoop {
    Ref<::AudioParams> AudioParams;
    float Volume;
  };

  struct SoundEffect {
    Ref<::AudioParams> AudioParams;
    float Weight;
  };

  void Tick() override;
  List<BackgroundLoop> LoadLoops(const List<BackgroundLoopProperties>& loops);
  List<SoundEffect> LoadEffects(const List<SoundEffectProperties>& effects);
  Ref<AudioParams> CreateAudioParams(Ref<SoundClip> clip, float volume, bool isLoop);
  void DrawNextSoundEffectTime();
  void PlayRandomSoundEffect();

  List<BackgroundLoop> _backgroundLoopsDay, _backgroundLoopsNight, _backgroundLoopsDayAndNight;
  List<SoundEffect> _soundEffectsDay, _soundEffectsNight;
  float _nextSoundEffectTime = 0;
  Ref<Sun> _sun;
  /// The room's own: which effect plays, when and at what pitch is for show, and moves no other draw.
  std::optional<uint64_t> _chance;
  std::optional<Random::Aside> DrawAside();
};
