#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class Character;
class ComponentContainer;
class Hand;
class PlaysetObject;
class VudizSurface;

/// Gives one expression to everyone on its node's surface, and to the babies that they carry.
class ExpressionSurface : public Behaviour {
 public:
  CharacterExpression expression = CharacterExpression::Neutral;

  /// Shows on those who are there already only after `UpdateExpressions`.
  void SetExpression(CharacterExpression newExpression) { expression = newExpression; }
  void UpdateExpressions();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void ObjectAttached(Ref<ComponentContainer> object);
  void ObjectDetached(Ref<ComponentContainer> object);
  void ObjectAttachedToHand(Ref<PlaysetObject> object, Ref<Hand> hand);
  void ObjectDetachedFromHand(Ref<PlaysetObject> object, Ref<Hand> hand);
  void Enter(Ref<Character> character);
  void Leave(Ref<Character> character);

  Ref<VudizSurface> surface_;
  List<Ref<Character>> characters_;
};
