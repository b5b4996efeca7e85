/*
 * Plays the map's song and passes its beats to the squashes, one per beat. Permission to play is
 * asked at creation, on beats and on ticks, and Silence stops and disables the source once it is
 * refused.
 */
#include "globemap/MapMusic.h"

#include "behaviours/Squash.h"
#include "behaviours/Sway.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(MapMusic, MusicBeats, MaxVolume, Squashes);

void MapMusic::OnCreate() {
  audioSource = GetComponent<SoundSource>();
  if (!audioSource) return;
  if (!AudioManager::AllowedToPlayMusic()) {
    Silence();
    return;
  }
  audioSource->SetVolume(MaxVolume);
  audioSource->Play();
}

void MapMusic::Beat(int /*beat*/) {
  if (!AudioManager::AllowedToPlayMusic() || Squashes.Empty()) return;
  if (const Ref<Squash> squash = Squashes[currentSquashIndex]) squash->DoSquash(false);
  // Wraps, so three squashes go 0, 1, 2, 0; an empty entry still uses up its beat.
  currentSquashIndex = (currentSquashIndex + 1) % Squashes.Count();
}

// The beat clock asks nothing of a song that may not play, so a switch in the settings is heard here.
void MapMusic::Tick() {
  MusicBeats::Tick();
  if (audioSource && !AudioManager::AllowedToPlayMusic() && audioSource->IsPlaying()) Silence();
}

void MapMusic::OnUpdate() {
  if (!audioSource) return;
  if (!audioSource->IsPlaying() && !tempDisabled) audioSource->Play();
  // Runs from 0 up to 1 over two beats: time 3.0 with length 1.2 gives 0.5.
  if (DoubleBeatLength > 0)
    Sway::GlobalSwayAlpha = std::fmod(static_cast<float>(Time), DoubleBeatLength) / DoubleBeatLength;
}

void MapMusic::Silence() {
  audioSource->Stop();
  audioSource->SetEnabled(false);
}
