#pragma once

#include "presentation/sound/MusicBeats.h"

class BeatSway;
class Squash;

/// The start screen's music: an intro, then a loop, to which the play button and the logo move.
class TitleMusic : public MusicBeats {
 public:
  Ref<Squash> PlayGameButton;
  Ref<BeatSway> logo;
  Ref<SoundClip> IntroClip;
  Ref<SoundClip> LoopClip;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void Beat(int beat) override;

 private:
  bool CanPlay() const;
  void SwitchOff();
  Routine PlayIntro();
  Routine PlayLoop();
};
