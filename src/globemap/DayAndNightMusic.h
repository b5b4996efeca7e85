#pragma once

#include "globemap/MapMusic.h"

class Sun;

/// The map's music: a day song and a night song that cross-fade with the sun, and that go on where they were when
/// the child comes back to the map.
class DayAndNightMusic : public MapMusic {
 public:
  static constexpr float AUDIBLE_VOLUME = 0.1f;

  Ref<SoundSource> daySource;
  Ref<SoundSource> nightSource;
  Ref<Sun> sunAndMoon;

  /// Where the music is, for the whole run of the app.
  static float MusicTime() { return musicTime; }
  float FadeIn() const { return fadeInVolumeModifier; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void LateTick() override;
  void SetVolumes();

  static inline float musicTime = 0;
  float fadeInVolumeModifier = 1;
};
