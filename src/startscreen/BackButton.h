#pragma once

#include "engine/Engine.h"

namespace engine {
class AnimationPlayer;
}

/// The button that leaves a location for the globe map, after a full save; the device's back key does the same.
class BackButton : public Behaviour {
 public:
  using BackButtonDelegate = Event<>;

  static constexpr float BIG_SCALE = 1.2f;  ///< Under a finger.
  static constexpr float DEFAULT_SCALE = 1.0f;
  static constexpr float kScaleRate = 5;           ///< Of the approach to the scale, a second.
  static constexpr float kSceneSettleTimeout = 3;  ///< Seconds.

  /// Raised right after `BackButtonPressed`, before the location is saved.
  static inline BackButtonDelegate StaticBackButtonPressed;

  BackButtonDelegate BackButtonPressed;
  /// Raised once the loading screen covers the location, just before the save.
  BackButtonDelegate FadeRoutineComplete;

  // The scene binds these to the button's pointer events.
  void OnEnter() { hasTouch = true; }
  void OnExit() { hasTouch = false; }
  void OnRelease();
  bool HasBeenPressed() const { return backButtonPressed; }

 protected:
  void OnCreate() override;

 private:
  void Tick() override;
  Routine LoadLevel();

  Ref<AnimationPlayer> buttonAnimation;
  bool hasTouch = false;
  bool backButtonPressed = false;
  bool keyWaits = false;  ///< The back key was pressed.
};
