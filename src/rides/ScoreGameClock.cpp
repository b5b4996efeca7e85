/*
 * Starts, counts down and ends a timed score game without state of its own: the caller holds the
 * playing flag and the elapsed time, and a null counter or button is skipped.
 */
#include "rides/ScoreGameClock.h"

#include "placement/TouchInputParser.h"
#include "rides/DigitCounter.h"
#include "tappables/EffectObject.h"

namespace ScoreGameClock {

void SetButtonBusy(Ref<EffectObject> button, bool busy) {
  if (button && button->Tappable.TouchParser) button->Tappable.TouchParser->TouchBusy = busy;
}

bool BeginCountDown(bool playing, bool silently, Ref<DigitCounter> score, Ref<EffectObject> button) {
  if (playing || silently) return false;
  if (score) score->SetCountTo(0);
  SetButtonBusy(button, true);
  return true;
}

bool ShowCountDown(Ref<DigitCounter> time, float duration, float elapsed, float step) {
  if (elapsed >= duration) return false;
  // Counts the step ahead: with 3.1 and a step of 1, elapsed 0, 1, 2 and 3 show 3, 2, 1 and 0.
  if (time) time->SetCountTo(SecondsLeft(duration, elapsed + step));
  return true;
}

void FreeButton(Ref<EffectObject> button) {
  if (!button) return;
  button->Tappable.TurnOff(false, false);
  SetButtonBusy(button, false);
}

}  // namespace ScoreGameClock
