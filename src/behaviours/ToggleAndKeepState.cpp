/*
 * Treats a release inside the touch area as one press for the whole group. If a prop is lit, the
 * first lit one goes off and its index is kept; if none is, the kept one lights again. It listens
 * only while active.
 */
#include "behaviours/ToggleAndKeepState.h"

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(ToggleAndKeepState, Behaviour, effectObjects, stepTappableObject, touchParser);

void ToggleAndKeepState::OnActivate() { touchParser->OnRelease.Add(this, &ToggleAndKeepState::OnRelease); }

void ToggleAndKeepState::OnDeactivate() { touchParser->OnRelease.Remove(this, &ToggleAndKeepState::OnRelease); }

void ToggleAndKeepState::OnRelease(const VTouch& /*touch*/, bool inside) {
  if (!inside) return;
  // A reference, so assigning to it changes the step switch itself.
  int& remembered = stepTappableObject->StepTappable.CurrentFrame;
  for (int i = 0; i < effectObjects.Count(); ++i) {
    if (effectObjects[i]->Tappable.IsOn()) {
      effectObjects[i]->Tappable.TurnOff();
      remembered = i;
      return;
    }
  }
  effectObjects[remembered]->Tappable.TurnOn();
}
