#pragma once

#include "engine/Engine.h"

class EffectObject;
class IncreaseDecreaseTapper;

/// Steps through a row of decorations with a left and a right button: the one at the counter's frame is switched on,
/// the one before it off, and the buttons rest for a moment after each step.
class DecorController : public Behaviour {
 public:
  Ref<IncreaseDecreaseTapper> leftRightButtons;  ///< Its step frame is the decoration shown.
  List<Ref<EffectObject>> decorObjects;          ///< Entries may be empty.
  float switchDelay = 0;                         ///< Seconds the buttons rest.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void CallSwitchDecorWithDelay();
  Routine SwitchDecor();
  void LockButtons(bool locked);
  Ref<EffectObject> DecorAt(int index) const;

  int previousFrame = 0;
};
