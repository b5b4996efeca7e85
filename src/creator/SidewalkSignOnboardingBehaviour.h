#pragma once

#include "engine/Engine.h"

class HDSceneManager;
class SidewalkOpenCloseButton;

/// Holds the sidewalk's button back in a new player's first location, and introduces it in the second.
class SidewalkSignOnboardingBehaviour : public Behaviour {
 public:
  Ref<SidewalkOpenCloseButton> sidewalkOpenCloseButton;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(ApplyNextFrame()); }

 private:
  Routine ApplyNextFrame();
  void HDSceneEditModeChanged(bool active);

  Ref<HDSceneManager> interior_;
  bool shouldHideButton_ = false, shouldShowButton_ = false;
};
