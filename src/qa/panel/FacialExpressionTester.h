#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class Character;

/// Has the characters near it show an expression with their hands up, and then a neutral face with them down, in
/// turns.
class FacialExpressionTester : public Behaviour {
 public:
  CharacterExpression expression = CharacterExpression::Neutral;
  float maxDistance = 10;  ///< Units.
  float interval = 2;      ///< Seconds.
  List<Ref<Character>> characters;
  float timer = 0;
  bool armsAreUp = false;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
};
