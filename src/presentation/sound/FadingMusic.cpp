/*
 * Moves the music's volume and the parade's poof volume a step each tick while the source is
 * playing. FadeIn and FadeOut just set the speed and the direction that Tick then uses.
 */
#include "presentation/sound/FadingMusic.h"

#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(FadingMusic, Behaviour, MaxVolume, FadeSpeed, PoofVolume);
DESCRIBE_METHODS(FadingMusic, FadeIn, FadeOut);

void FadingMusic::FadeIn(float fadeSpeed) {
  FadeSpeed = fadeSpeed;
  isFadingOut = false;
}

void FadingMusic::FadeOut(std::optional<float> fadeSpeed) {
  FadeSpeed = fadeSpeed.value_or(FadeSpeed);
  isFadingOut = true;
}

void FadingMusic::OnCreate() {
  audioSource = GetComponent<SoundSource>();
  audioSource->SetVolume(0);
  startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  // The poofs begin at their full volume, unlike the music.
  if (startScreenCharacters) startScreenCharacters->PoofVolume = PoofVolume;
}

void FadingMusic::Tick() {
  if (!audioSource->IsPlaying()) return;
  audioSource->SetVolume(Faded(audioSource->Volume, MaxVolume));
  if (startScreenCharacters) startScreenCharacters->PoofVolume = Faded(startScreenCharacters->PoofVolume, PoofVolume);
}

float FadingMusic::Faded(float volume, float fullVolume) const {
  const float step = Time::Delta() * FadeSpeed;
  if (isFadingOut) return volume - step;
  // At speed 0.5 a 0.02-second frame adds 0.01, capped at the full volume; a volume above that is
  // left alone.
  return volume < fullVolume ? std::min(volume + step, fullVolume) : volume;
}
