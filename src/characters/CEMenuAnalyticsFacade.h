#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class Character;

/// Reports how the expression menu is used.
class CEMenuAnalyticsFacade : public Behaviour {
 public:
  void OpenedMenu();
  void ClosedMenu() const;
  /// Reports about one in ten.
  void AppliedToCharacter(Ref<Character> character, CharacterExpression before, CharacterExpression after) const;
  void ExpressionTapped() const;
  void EndDrag(CharacterExpression expression, int characterCount) const;
  void InvalidApplyOnFantasyCharacter(Ref<Character> character) const;

 private:
  float openTime_ = 0;
};
