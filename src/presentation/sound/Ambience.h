#pragma once

#include <optional>

#include "engine/Engine.h"

class AudioParams;

/// The sound of a district on the map: the request on its own node as a background, and short effects at random.
class Ambience : public Behaviour {
 public:
  List<Ref<AudioParams>> ShortEffectsDay;
  List<Ref<AudioParams>> ShortEffectsNight;
  float MinIntervalDay = 0.5f;  ///< Seconds between effects.
  float MaxIntervalDay = 2;
  float MinIntervalNight = 0.5f;
  float MaxIntervalNight = 2;
  bool IsActive = false;

  void Restart();
  void StopAllEffects();
  void PlayEffect(Ref<AudioParams> request);

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Begin();
  void PlayBackgroundNoise();

  Ref<AudioParams> backgroundNoise;
  bool started = false;
  float playTime = 0;  ///< Of the next effect.
  /// The district's own: which effect plays, when and at what pitch is for show, and moves no other draw.
  std::optional<uint64_t> chance_;
  std::optional<Random::Aside> DrawAside();
};
