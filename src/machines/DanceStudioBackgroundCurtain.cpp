/*
 * Turns a tap on one of three buttons into a change of background behind a moving curtain. A tap
 * stores the wanted index and `ChangeBackground` decides from the state of `Mover`: change at once
 * when the curtain is shut and still, or wait for the end of the shutting move. In the second case
 * `ChangeAndMoveBack` finishes the job as a one-time handler.
 */
#include "machines/DanceStudioBackgroundCurtain.h"

DESCRIBE(DanceStudioBackgroundCurtain, EffectObject, Backgrounds, BackgroundButton1, BackgroundButton2,
         BackgroundButton3);

void DanceStudioBackgroundCurtain::OnActivate() {
  EffectObject::OnActivate();
  if (BackgroundButton1)
    BackgroundButton1->StatelessTappable.OnTapped.Add(this, &DanceStudioBackgroundCurtain::SelectBackground1);
  if (BackgroundButton2)
    BackgroundButton2->StatelessTappable.OnTapped.Add(this, &DanceStudioBackgroundCurtain::SelectBackground2);
  if (BackgroundButton3)
    BackgroundButton3->StatelessTappable.OnTapped.Add(this, &DanceStudioBackgroundCurtain::SelectBackground3);
}

void DanceStudioBackgroundCurtain::OnDeactivate() {
  EffectObject::OnDeactivate();
  if (BackgroundButton1)
    BackgroundButton1->StatelessTappable.OnTapped.Remove(this, &DanceStudioBackgroundCurtain::SelectBackground1);
  if (BackgroundButton2)
    BackgroundButton2->StatelessTappable.OnTapped.Remove(this, &DanceStudioBackgroundCurtain::SelectBackground2);
  if (BackgroundButton3)
    BackgroundButton3->StatelessTappable.OnTapped.Remove(this, &DanceStudioBackgroundCurtain::SelectBackground3);
  // Drops a change still waiting for the drapes.
  Mover.OnMoveBackFinished.Remove(this, &DanceStudioBackgroundCurtain::ChangeAndMoveBack);
}

void DanceStudioBackgroundCurtain::Select(int index) {
  changeToBackgroundIndex = index;
  ChangeBackground();
}

void DanceStudioBackgroundCurtain::ShowBackground(int index) {
  for (int i = 0; i < Backgrounds.Count(); ++i) {
    // Goes through the whole list, so that the background shown before is switched off as well.
    if (Backgrounds[i]) Backgrounds[i]->node()->SetActive(i == index);
  }
  currentBackgroundIndex = index;
}

// The newest choice decides: one made while the drapes are shutting takes the place of any earlier one, and the
// picture changes once they have met, never behind drapes still half open.
void DanceStudioBackgroundCurtain::ChangeBackground() {
  // Without this, a second tap during the shutting would leave the handler registered from the
  // first.
  Mover.OnMoveBackFinished.Remove(this, &DanceStudioBackgroundCurtain::ChangeAndMoveBack);
  // Choosing the picture already on view just shuts the curtain. No handler is added, so it stays
  // shut.
  if (changeToBackgroundIndex == currentBackgroundIndex && Mover.HasMoved) {
    Mover.SwitchState();
    return;
  }
  if (Mover.IsMoving && !Mover.HasMoved) {
    Mover.OnMoveBackFinished.Add(this, &DanceStudioBackgroundCurtain::ChangeAndMoveBack);
    return;
  }
  if (Mover.HasMoved) {
    Mover.SwitchState();
    Mover.OnMoveBackFinished.Add(this, &DanceStudioBackgroundCurtain::ChangeAndMoveBack);
    return;
  }
  ShowBackground(changeToBackgroundIndex);
  Mover.SwitchState();
}

void DanceStudioBackgroundCurtain::ChangeAndMoveBack() {
  ShowBackground(changeToBackgroundIndex);
  Mover.SwitchState();
  // The handler must not outlive its one change, or the next plain shutting would open the curtain
  // again.
  Mover.OnMoveBackFinished.Remove(this, &DanceStudioBackgroundCurtain::ChangeAndMoveBack);
}
