/*
 * Plays the clip for the time of day and cross-fades to the other when that changes. Each request
 * is a copy of the one on the node and is stored under the time that will fade it out, so
 * DayParams holds the night's sound.
 */
#include "presentation/sound/AmbienceDayAndNight.h"

#include "frame/Intro.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(AmbienceDayAndNight, Behaviour, DayAmbienceClip, NightAmbienceClip);

constexpr int kDayAndNightPriority = 30;

void AmbienceDayAndNight::Init(bool isDay) {
  if (Intro::IsLowEndDevice) DayAmbienceClip = NightAmbienceClip = nullptr;
  AudioManager::Play(GetAudioParams(isDay));
}

void AmbienceDayAndNight::CrossFade(bool isDay, float rotationTime) {
  const auto coming = GetAudioParams(isDay);
  // Play copies Volume to the source, so it must be zero by then for the sound to start silent.
  const float volume = std::exchange(coming->Volume, 0);
  AudioManager::Play(coming, true);
  AudioManager::FadeClipToVolume(coming, volume, rotationTime);
  AudioManager::FadeClipToVolume(isDay ? DayParams : NightParams, 0, rotationTime, true);
}

Ref<AudioParams> AmbienceDayAndNight::GetAudioParams(bool isDay) {
  const auto request = AudioParams::CreateCopy(GetComponent<AudioParams>());
  request->Priority = kDayAndNightPriority;
  request->SetClip(isDay ? DayAmbienceClip : NightAmbienceClip);
  // A harvest moon can rise by night, and then the night's sound is already playing.
  AudioManager::Stop(std::exchange(isDay ? NightParams : DayParams, request));
  return request;
}
