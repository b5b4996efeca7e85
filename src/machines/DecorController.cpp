/*
 * Follows a step counter and keeps the decoration at its frame switched on. A tap locks the
 * buttons, switches off the decoration at `previousFrame` and starts a routine that switches on
 * the new one, remembers it and unlocks after `switchDelay`.
 */
#include "machines/DecorController.h"

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"

DESCRIBE(DecorController, Behaviour, leftRightButtons, decorObjects, switchDelay);

void DecorController::OnActivate() {
  if (leftRightButtons) leftRightButtons->StepTappable.OnTapped.Add(this, &DecorController::CallSwitchDecorWithDelay);
}

void DecorController::OnDeactivate() {
  if (leftRightButtons)
    leftRightButtons->StepTappable.OnTapped.Remove(this, &DecorController::CallSwitchDecorWithDelay);
}

void DecorController::OnFirstFrame() {
  LockButtons(false);
  // What a restored counter shows is the decoration that is on, so that the next step switches that one off.
  if (leftRightButtons) previousFrame = leftRightButtons->StepTappable.CurrentFrame;
}

void DecorController::LockButtons(bool locked) {
  if (!leftRightButtons) return;
  for (const auto* parsers : {&leftRightButtons->TouchParsersIncrease, &leftRightButtons->TouchParsersDecrease}) {
    if (!parsers->Empty() && parsers->First()) parsers->First()->TouchBusy = locked;
  }
}

Ref<EffectObject> DecorController::DecorAt(int index) const {
  // Frames outside the list give an empty reference, so callers treat them like an empty entry.
  return index >= 0 && index < decorObjects.Count() ? decorObjects[index] : Ref<EffectObject>();
}

void DecorController::CallSwitchDecorWithDelay() {
  // Locked before the routine starts, so that the counter is not tapped on during the pause.
  LockButtons(true);
  if (const Ref<EffectObject> shown = DecorAt(previousFrame)) shown->Tappable.TurnOff();
  StartRoutine(SwitchDecor());
}

Routine DecorController::SwitchDecor() {
  const int frame = leftRightButtons->StepTappable.CurrentFrame;
  if (const Ref<EffectObject> next = DecorAt(frame)) next->Tappable.TurnOn();
  // Updated before the wait, so it already names the lit decoration while the buttons rest.
  previousFrame = frame;
  co_await Seconds{switchDelay};
  LockButtons(false);
}
