/*
 * Feeds the taps of four buttons into one handler, which steps through the sequence and switches
 * the movers. OnActivate and OnDeactivate mirror each other, so a button added to one must be
 * added to the other.
 */
#include "puzzles/DeskPuzzle.h"

#include "tappables/EffectObject.h"

DESCRIBE(DeskPuzzle, Behaviour, Movers, Button0, Button1, Button2, ButtonReset, OnFinishedSound);

void DeskPuzzle::OnActivate() {
  if (Button0) Button0->StatelessTappable.OnTapped.Add(this, &DeskPuzzle::OnButton0Tap);
  if (Button1) Button1->StatelessTappable.OnTapped.Add(this, &DeskPuzzle::OnButton1Tap);
  if (Button2) Button2->StatelessTappable.OnTapped.Add(this, &DeskPuzzle::OnButton2Tap);
  if (ButtonReset) ButtonReset->StatelessTappable.OnTapped.Add(this, &DeskPuzzle::OnButtonResetTap);
}

void DeskPuzzle::OnDeactivate() {
  if (Button0) Button0->StatelessTappable.OnTapped.Remove(this, &DeskPuzzle::OnButton0Tap);
  if (Button1) Button1->StatelessTappable.OnTapped.Remove(this, &DeskPuzzle::OnButton1Tap);
  if (Button2) Button2->StatelessTappable.OnTapped.Remove(this, &DeskPuzzle::OnButton2Tap);
  if (ButtonReset) ButtonReset->StatelessTappable.OnTapped.Remove(this, &DeskPuzzle::OnButtonResetTap);
}

void DeskPuzzle::OnButtonTap(int index) {
  // A wrong press only resets: with 1 expected, pressing 0 does not count as a new first press.
  // Once solved, -1 matches no button, so any press switches the movers off.
  if (index != buttonToPushNext) {
    buttonToPushNext = 0;
    SwitchMovers(false);
    return;
  }
  switch (index) {
    case 0:
      buttonToPushNext = 1;
      // A failed try can leave this at 1, and then a single press of button 1 would count as two.
      buttonPushedLastTime = 0;
      break;
    case 1:
      // Button 1 is pressed twice before button 2 counts.
      buttonToPushNext = buttonPushedLastTime == 1 ? 2 : 1;
      buttonPushedLastTime = 1;
      break;
    case 2:
      buttonToPushNext = -1;
      OnFinishedSound.Play();
      SwitchMovers(true);
      break;
  }
}

void DeskPuzzle::SwitchMovers(bool on) {
  for (Ref<EffectObject> mover : Movers) {
    if (!mover || mover->Tappable.IsOn() == on) continue;
    on ? mover->Tappable.TurnOn() : mover->Tappable.TurnOff();
  }
}
