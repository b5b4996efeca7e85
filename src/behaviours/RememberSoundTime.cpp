/*
 * Carries a sound's position across scene loads in a static map: the first frame restores it,
 * ticks sample it and destruction stores the last sample.
 */
#include "behaviours/RememberSoundTime.h"

#include "engine/audio/SoundSource.h"

DESCRIBE(RememberSoundTime, Behaviour);

void RememberSoundTime::OnFirstFrame() {
  audioSource_ = GetComponent<SoundSource>();
  const List<std::string>& names = Scenes::Names();
  const int buildIndex = names.IndexOf(Scenes::ActiveName());
  // A clip named "rain" in the scene with index 2 gets the key "2rain".
  id_ = std::to_string(buildIndex) + (audioSource_->Clip ? audioSource_->Clip->Name : std::string());
  if (auto saved = SavedTimes.find(id_); saved != SavedTimes.end()) {
    audioSource_->SetTime(saved->second);
  } else {
    SavedTimes[id_] = 0;
  }
}

void RememberSoundTime::Tick() {
  if (audioSource_) currentTime_ = audioSource_->Time();
}

void RememberSoundTime::OnDestroyed() {
  // The key is still empty if the first frame never came.
  if (!id_.empty()) SavedTimes[id_] = currentTime_;
}
