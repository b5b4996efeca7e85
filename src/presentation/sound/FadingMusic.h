#pragma once

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"

class StartScreenCharacters;

/// Fades the sound source on its node in or out, and the parade's poofs with it. It starts by fading in.
class FadingMusic : public Behaviour {
 public:
  float MaxVolume = 1;
  float FadeSpeed = 0.5f;  ///< Volume a second.
  float PoofVolume = 0.4f;

  void FadeIn(float fadeSpeed);
  /// Without a speed, it keeps the one it has.
  void FadeOut(std::optional<float> fadeSpeed = {});

 protected:
  void OnCreate() override;

 private:
  void Tick() override;
  float Faded(float volume, float fullVolume) const;

  bool isFadingOut = false;
  Ref<StartScreenCharacters> startScreenCharacters;
  Ref<SoundSource> audioSource;
};
