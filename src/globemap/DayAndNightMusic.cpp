#include "globemap/DayAndNightMusic.h"

#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(DayAndNightMusic, MapMusic, daySource, nightSource, sunAndMoon);

void DayAndNightMusic::OnCreate() {
  // The first visit of a run starts at full volume; a later one fades in where the music was.
  fadeInVolumeModifier = musicTime == 0 ? 1 : 0;
  SetVolumes();
}

// Both songs start together once every node of the scene is active, so that one on a child is not missed. With music
// switched off, not even their first frame is heard.
void DayAndNightMusic::OnFirstFrame() {
  MapMusic::OnFirstFrame();
  if (!AudioManager::AllowedToPlayMusic()) return;
  for (Ref<SoundSource> source : {daySource, nightSource}) {
    if (!source || !source->IsEnabled()) continue;
    source->Play();
    source->SetTime(musicTime);
  }
}

void DayAndNightMusic::SetVolumes() {
  if (!AudioManager::AllowedToPlayMusic()) {
    for (Ref<SoundSource> source : {daySource, nightSource}) {
      if (!source || !source->IsPlaying()) continue;
      source->Stop();
      source->SetEnabled(false);
    }
  }
  audioSource = Sun::IsDay() ? daySource : nightSource;
  const float dayToNight = sunAndMoon ? sunAndMoon->GetDayToNightLerp() : 0;
  const float fade = Clamp01(fadeInVolumeModifier);
  if (daySource) daySource->SetVolume(Lerp(MaxVolume, 0, dayToNight) * fade);
  if (nightSource) nightSource->SetVolume(Lerp(0, MaxVolume, dayToNight) * fade);
  fadeInVolumeModifier += Time::Delta();
}

void DayAndNightMusic::LateTick() {
  SetVolumes();
  if (audioSource && audioSource->Volume > AUDIBLE_VOLUME) musicTime = audioSource->Time();
}
