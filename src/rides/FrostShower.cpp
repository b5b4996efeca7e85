/*
 * Turns a button's on and off events into expressions on a surface: a scream when it goes on, a
 * neutral face when it goes off. It subscribes on activation and unsubscribes on deactivation.
 * Without a button it does nothing.
 */
#include "rides/FrostShower.h"

#include "characters/CharacterExpression.h"
#include "characters/ExpressionSurface.h"
#include "tappables/EffectObject.h"

DESCRIBE(FrostShower, Behaviour, showerButton, expressionSurface);

namespace {

void Show(Ref<ExpressionSurface> surface, CharacterExpression expression) {
  if (!surface) return;
  // Set first, so that the update works with the new expression.
  surface->SetExpression(expression);
  surface->UpdateExpressions();
}

}  // namespace

void FrostShower::OnActivate() {
  if (!showerButton) return;
  showerButton->Tappable.OnTurnedOn.Add(this, &FrostShower::OnTurnedOn);
  showerButton->Tappable.OnTurnedOff.Add(this, &FrostShower::OnTurnedOff);
}

void FrostShower::OnDeactivate() {
  if (!showerButton) return;
  showerButton->Tappable.OnTurnedOn.Remove(this, &FrostShower::OnTurnedOn);
  showerButton->Tappable.OnTurnedOff.Remove(this, &FrostShower::OnTurnedOff);
}

void FrostShower::OnTurnedOn(bool /*silently*/, bool /*remotely*/) {
  Show(expressionSurface, CharacterExpression::GenericScream);
}

void FrostShower::OnTurnedOff(bool /*silently*/, bool /*remotely*/) {
  Show(expressionSurface, CharacterExpression::Neutral);
}
