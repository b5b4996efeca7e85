/*
 * Turns the clip lists into reusable audio requests at creation, starts the loops that fit the
 * time of day on the first frame, and from then on picks weighted random effects at random
 * intervals. The sun's toggle event crossfades the day and night loops, while those meant for both
 * run on untouched. The first frame, the tick and the toggle each hold an aside on the room's own
 * random stream while they work.
 */
#include "presentation/sound/SceneAmbience.h"

#include "engine/audio/SoundListener.h"
#include "frame/Intro.h"
#include "frame/ShowChance.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SceneAmbience, Behaviour, IsLocal, DistanceMin, DistanceMax, DayIntervalMin, DayIntervalMax, NightIntervalMin,
         NightIntervalMax, BackgroundLoopPropertiesDay, BackgroundLoopPropertiesNight,
         BackgroundLoopPropertiesDayAndNight, SoundEffectPropertiesDay, SoundEffectPropertiesNight);
DESCRIBE(SceneAmbience::BackgroundLoopProperties, void, Clip, Volume);
DESCRIBE(SceneAmbience::SoundEffectProperties, void, Clip, Volume, Weight, PitchMin, PitchMax);

void SceneAmbience::OnCreate() {
  _sun = Sun::GetInstance();
  // On a low-end device the loop lists stay empty, so the code that plays and fades them has
  // nothing to do. The effects are loaded all the same.
  if (!Intro::IsLowEndDevice) {
    _backgroundLoopsDay = LoadLoops(BackgroundLoopPropertiesDay);
    _backgroundLoopsNight = LoadLoops(BackgroundLoopPropertiesNight);
    _backgroundLoopsDayAndNight = LoadLoops(BackgroundLoopPropertiesDayAndNight);
  }
  _soundEffectsDay = LoadEffects(SoundEffectPropertiesDay);
  _soundEffectsNight = LoadEffects(SoundEffectPropertiesNight);
}

void SceneAmbience::OnActivate() {
  if (_sun) _sun->OnToggle.Add(this, &SceneAmbience::ToggleBackgroundLoops);
}

void SceneAmbience::OnDeactivate() {
  if (_sun) _sun->OnToggle.Remove(this, &SceneAmbience::ToggleBackgroundLoops);
}

std::optional<Random::Aside> SceneAmbience::DrawAside() {
  // Tests whether a stream has been set, not its value, so a stream of 0 is kept as well.
  if (!_chance) _chance = ShowChance::StreamFor(node()->Path());
  return ShowChance::Aside(*_chance);
}

void SceneAmbience::OnFirstFrame() {
  const auto aside = DrawAside();
  for (const auto& loop : Sun::IsDay() ? _backgroundLoopsDay : _backgroundLoopsNight)
    AudioManager::Play(loop.AudioParams);
  for (const auto& loop : _backgroundLoopsDayAndNight) AudioManager::Play(loop.AudioParams);
  DrawNextSoundEffectTime();
}

void SceneAmbience::Tick() {
  if (Time::Now() <= _nextSoundEffectTime) return;
  const auto aside = DrawAside();
  PlayRandomSoundEffect();
  // A new time is drawn even if no effect was played, so a skipped one costs a whole interval and
  // is not tried again in the next frame.
  DrawNextSoundEffectTime();
}

void SceneAmbience::ToggleBackgroundLoops(bool isDay, float duration) {
  const auto aside = DrawAside();
  for (const auto& loop : isDay ? _backgroundLoopsNight : _backgroundLoopsDay) {
    AudioManager::FadeClipToVolume(loop.AudioParams, 0, duration, true);
  }
  for (const auto& loop : isDay ? _backgroundLoopsDay : _backgroundLoopsNight) {
    // The fade has to climb from silence. This overwrites the request's volume, which is why the
    // loop keeps its full volume beside the request.
    loop.AudioParams->Volume = 0;
    AudioManager::Play(loop.AudioParams);
    AudioManager::FadeClipToVolume(loop.AudioParams, loop.Volume, duration);
  }
}

List<SceneAmbience::BackgroundLoop> SceneAmbience::LoadLoops(const List<BackgroundLoopProperties>& loops) {
  List<BackgroundLoop> loaded;
  for (const auto& loop : loops) {
    if (loop.Clip) loaded.Add({CreateAudioParams(loop.Clip, loop.Volume, true), loop.Volume});
  }
  return loaded;
}

List<SceneAmbience::SoundEffect> SceneAmbience::LoadEffects(const List<SoundEffectProperties>& effects) {
  List<SoundEffect> loaded;
  for (const auto& effect : effects) {
    // An entry without a clip is left out here, so its weight never counts in the draw.
    if (!effect.Clip) continue;
    const auto request = CreateAudioParams(effect.Clip, effect.Volume, false);
    request->Pitch = effect.PitchMin;
    // The variation is relative to the lowest pitch: a range of 0.9 to 1.2 gives a pitch of 0.9
    // and a variation of 0 to 0.3.
    request->PitchVariation = {0, effect.PitchMax - effect.PitchMin};
    loaded.Add({request, effect.Weight});
  }
  return loaded;
}

Ref<AudioParams> SceneAmbience::CreateAudioParams(Ref<SoundClip> clip, float volume, bool isLoop) {
  const auto emitter = Node::Create(fmt::format("{} ({})", isLoop ? "Loop" : "Effect", clip->Name), node());
  const auto request = AudioParams::Create(clip, emitter, volume, !IsLocal, isLoop);
  request->Temp = false;
  if (isLoop) request->Priority = AudioParams::kBackgroundPriority;
  request->MinDistance = DistanceMin;
  request->MaxDistance = DistanceMax;
  request->SpatialBlend = IsLocal ? 1 : 0;
  return request;
}

void SceneAmbience::DrawNextSoundEffectTime() {
  _nextSoundEffectTime = Time::Now() + (Sun::IsDay() ? Random::Float(DayIntervalMin, DayIntervalMax)
                                                     : Random::Float(NightIntervalMin, NightIntervalMax));
}

// Walks the list and takes each weight off the roll until one exceeds what is left. With weights
// 1, 2 and 1, a roll of 2.5 passes the first, leaves 1.5 and picks the second. An empty list plays
// nothing.
void SceneAmbience::PlayRandomSoundEffect() {
  const auto& effects = Sun::IsDay() ? _soundEffectsDay : _soundEffectsNight;
  float totalWeight = 0;
  for (const SoundEffect& effect : effects) totalWeight += effect.Weight;

  // Drawn wherever the view is, so that scrolling away from a room leaves its chance as it was.
  float roll = Random::Float(0, totalWeight);
  if (IsLocal && SoundListener::DistanceTo(transform()) > DistanceMax) return;
  for (const SoundEffect& effect : effects) {
    if (effect.Weight > roll) {
      // A request that still has a source is left to sound. The turn is then used up, and no other
      // effect takes its place.
      if (!effect.AudioParams->Source) AudioManager::Play(effect.AudioParams);
      return;
    }
    roll -= effect.Weight;
  }
}
