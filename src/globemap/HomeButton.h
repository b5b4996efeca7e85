#pragma once

#include "globemap/GlobeMapUIBaseButton.h"

/// Takes the player from the globe map back to the start screen; the back key does the same, once.
class HomeButton : public GlobeMapUIBaseButton {
 public:
  engine::Action<> ActionDelegate;  ///< Called after the start screen's load has begun.

  void Action() override { ActionInternal(); }
  void ActionInternal();
  void ManagedTick() override;

 private:
  static Routine LoadLevel();

  bool backButtonPressed = false;
};
