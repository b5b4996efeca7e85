#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

/// The sidewalk's button that leads to the character creator.
class CharacterCreatorSidewalkEntryPoint : public Behaviour {
 public:
  /// Whether the app has a character creator. Without one, the button never shows.
  static bool IsCreatorAvailable();

  void Show(float delay);
  void Hide();
  /// Content binds the button to this.
  void OnButtonClicked();

 protected:
  void OnCreate() override;

 private:
  Routine PopIn(float delay);
  static Routine LoadLevel();
  void StopAnimating();

  Routine showRoutine_;
  Tween tween_;
};
