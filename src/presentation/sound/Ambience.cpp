/*
 * Plays a looping background and, at random intervals, short effects that fit the time of day.
 * `Begin` starts it after a delay, and from then on `Tick` waits for `playTime`, which
 * `PlayEffect` sets anew each time.
 */
#include "presentation/sound/Ambience.h"

#include "engine/audio/SoundListener.h"
#include "frame/Extensions.h"
#include "frame/ShowChance.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(Ambience, Behaviour, ShortEffectsDay, ShortEffectsNight, MinIntervalDay, MaxIntervalDay, MinIntervalNight,
         MaxIntervalNight, IsActive);

constexpr float kDistrictAmbienceDelay = 1;

void Ambience::OnFirstFrame() { CallAfter(kDistrictAmbienceDelay, {this, &Ambience::Begin}); }

void Ambience::Begin() {
  backgroundNoise = GetComponent<AudioParams>();
  started = true;
  PlayBackgroundNoise();
}

std::optional<Random::Aside> Ambience::DrawAside() {
  // Made on first use from the node's path. Callers hold the result in a local while they draw.
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  return ShowChance::Aside(*chance_);
}

void Ambience::Tick() {
  if (!started || !IsActive || Time::Now() < playTime) return;
  const auto aside = DrawAside();
  const auto& effects = Sun::IsDay() ? ShortEffectsDay : ShortEffectsNight;
  // With an empty list `playTime` stays in the past, so an effect can play as soon as the time of
  // day brings a filled list.
  if (!effects.Empty()) PlayEffect(Extensions::GetRandom(effects));
}

void Ambience::Restart() {
  IsActive = true;
  PlayBackgroundNoise();
}

void Ambience::StopAllEffects() {
  IsActive = false;
  AudioManager::Stop(backgroundNoise);
  for (const auto effect : ShortEffectsDay) AudioManager::Stop(effect);
  for (const auto effect : ShortEffectsNight) AudioManager::Stop(effect);
}

void Ambience::PlayEffect(Ref<AudioParams> request) {
  IsActive = true;
  const auto aside = DrawAside();
  // Set before the distance is checked, so an effect out of earshot still uses up its interval.
  playTime = Time::Now() + (Sun::IsDay() ? Random::Float(MinIntervalDay, MaxIntervalDay)
                                         : Random::Float(MinIntervalNight, MaxIntervalNight));
  if (SoundListener::DistanceTo(transform()) < request->MaxDistance) AudioManager::Play(request);
}

void Ambience::PlayBackgroundNoise() {
  if (!backgroundNoise) return;
  backgroundNoise->Priority = AudioParams::kBackgroundPriority;
  backgroundNoise->Loop = true;
  PlayEffect(backgroundNoise);
}
