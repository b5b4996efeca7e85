/*
 * Plays the intro shortly after the first frame, waits for its length, then swaps in the loop clip
 * and has the base class restart the song with it. Whether music is allowed is asked again before
 * each start. Switching off disables the source, which is how a resume knows that it must start
 * the loop again.
 */
#include "presentation/sound/TitleMusic.h"

#include "behaviours/BeatSway.h"
#include "behaviours/Squash.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(TitleMusic, MusicBeats, PlayGameButton, logo, IntroClip, LoopClip);

constexpr float kTitleIntroDelay = 0.2f;  ///< Seconds after the first frame.

void TitleMusic::OnCreate() {
  audioSource = GetComponent<SoundSource>();
  if (!AudioManager::AllowedToPlayMusic()) SwitchOff();
}

void TitleMusic::OnFirstFrame() {
  MusicBeats::OnFirstFrame();
  StartRoutine(PlayIntro());
}

void TitleMusic::OnAppPause(bool paused) {
  if (paused) return;
  if (!AudioManager::AllowedToPlayMusic()) return SwitchOff();
  if (!audioSource || audioSource->IsEnabled()) return;
  audioSource->SetEnabled(true);
  StartRoutine(PlayLoop());
}

void TitleMusic::Beat(int beat) {
  if (PlayGameButton && (beat == 2 || beat == 6)) PlayGameButton->DoSquash(false);
  // Beats 0 and 4 sway with true, 2 and 6 with false, and odd beats leave the logo alone.
  if (logo && beat % 2 == 0) logo->Sway(beat % 4 == 0);
}

bool TitleMusic::CanPlay() const { return audioSource && AudioManager::AllowedToPlayMusic(); }

void TitleMusic::SwitchOff() {
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->SetEnabled(false);
}

Routine TitleMusic::PlayIntro() {
  co_await Seconds{kTitleIntroDelay};
  if (CanPlay()) {
    audioSource->Clip = IntroClip;
    audioSource->SetTime(0);
    audioSource->Play();
  }
  // Started even if the intro was not played, since `PlayLoop` makes its own check after the wait.
  StartRoutine(PlayLoop());
}

Routine TitleMusic::PlayLoop() {
  co_await Seconds{IntroClip ? IntroClip->Length() : 0};
  if (!CanPlay()) co_return;
  audioSource->Clip = LoopClip;
  DoReset(0);
}
