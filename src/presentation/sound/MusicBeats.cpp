/*
 * Counts beats from the playing position of the music and tells the listeners. While music is
 * allowed, each tick compares the sample position within the loop with the start of the next beat,
 * so at most one beat is counted a tick.
 */
#include "presentation/sound/MusicBeats.h"

#include "presentation/sound/AudioManager.h"

DESCRIBE(MusicBeats, Behaviour, LoopsInSong, BeatsInLoop);
DESCRIBE_METHODS(MusicBeats, DoReset, Pause);

void MusicBeats::OnFirstFrame() {
  audioSource = GetComponent<SoundSource>();
  loopLength = audioSource->Clip ? audioSource->Clip->SampleCount() / std::max(LoopsInSong, 1) : 0;
  beatLength = loopLength / std::max(BeatsInLoop, 1);
  DoubleBeatLength = 2.0f * beatLength;
}

void MusicBeats::Tick() {
  if (!AudioManager::AllowedToPlayMusic()) return;
  if (beatLength > 0) {
    const int previous = std::exchange(Time, audioSource->TimeSamples() % loopLength);
    // With 4 beats of 24000 samples, beat 3 is due at 72000. Then currentBeat is 4, which waits
    // for the position to jump back to the loop's start before CountBeat wraps it to 0.
    const bool isDue = currentBeat == BeatsInLoop ? Time < previous : Time >= beatLength * currentBeat;
    if (isDue) CountBeat();
  }
  OnUpdate();
}

void MusicBeats::CountBeat() {
  currentBeat %= std::max(BeatsInLoop, 1);
  Beat(currentBeat);
  for (const auto listener : listeners.Copy()) {
    if (listener) listener->Beat(currentBeat);
  }
  ++currentBeat;
}

void MusicBeats::DoReset(float delay) {
  StopAllRoutines();
  StartRoutine(ResetRoutine(delay));
}

Routine MusicBeats::ResetRoutine(float delay) {
  audioSource->Stop();
  tempDisabled = true;
  co_await Seconds{delay};
  currentBeat = 0;
  audioSource->SetTime(0);
  audioSource->Play();
  tempDisabled = false;
}

void MusicBeats::Pause(bool pause) {
  // Does nothing when the source is already in the wanted state.
  if (pause != audioSource->IsPlaying()) return;
  tempDisabled = pause;
  pause ? audioSource->Pause() : audioSource->Play();
}
