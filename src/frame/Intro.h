#pragma once

#include "engine/Engine.h"

class PlaysetScene;

/// The intro scene's behaviour: does the housekeeping of a launch, plays the movie and asks for the start screen.
class Intro : public Behaviour {
 public:
  static inline bool IsLowEndDevice = false;

  static std::string MovieForScreenHeight(int pixels);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine PlayIntro();
  static Routine LoadNextScene(Shared<PlaysetScene> scene);
  static void TrackWexoApplicationStarted();
};
