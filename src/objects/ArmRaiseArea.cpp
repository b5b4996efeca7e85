/*
 * Gives characters an expression and raised hands when they enter the area under its conditions,
 * and calms them when they leave or do not meet those conditions.
 */
#include "objects/ArmRaiseArea.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"

DESCRIBE(ArmRaiseArea, EventAreaBase, expression, raiseHands, onlyOnRelease, onlyOnDragged, requiredParent);

namespace {

void CalmDown(Character& character) {
  character.FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, false, true);
  character.HandsDown();
}

}  // namespace

void ArmRaiseArea::OnFirstFrame() {
  // Has characters check for areas at the start, without waiting for a move.
  for (Ref<Character> character : Character::AllInScene) character->CheckForEventAreas();
}

void ArmRaiseArea::EnterEvent(Ref<PlaysetObject> object) {
  auto character = object.As<Character>();
  if (!character) return;
  const bool isInPlace = !requiredParent || character->transform()->IsChildOf(requiredParent);
  // Each flag refuses the opposite case: with `onlyOnRelease` a character still being touched is
  // calmed, and the base class is not told of the entry.
  if (!isInPlace || (character->IsBeingTouched() ? onlyOnRelease : onlyOnDragged)) return CalmDown(*character);

  EventAreaBase::EnterEvent(character);
  character->FaceAnimator->SetExpressionAndStay(expression, false, true);
  if (raiseHands) character->HandsUp();
}

void ArmRaiseArea::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  CalmDown(*object.As<Character>());
}
