#pragma once

#include "presentation/sound/AudioParams.h"

/// The settings of a sound as a field of some other component. They mean what they do in `AudioParams`.
struct AudioParameters {
  Ref<SoundClip> Clip;
  std::string AudioClipPath;
  bool Force2D = true;
  bool Loop = false;
  AudioParams::AudioImportance Importance = AudioParams::AudioImportance::None;
  float Volume = 1;
  float Pitch = 1;
  Vec2 PitchVariation;
  float Delay = 0;
  float MaxDistance = 60;
  float MinDistance = 4;
  int Priority = AudioParams::kDefaultPriority;
  float Pan = 0;
  float DopplerLevel = 0;
  float Spread = 113;
  std::string Category;

  /// From the main camera.
  void Play() const;
};
