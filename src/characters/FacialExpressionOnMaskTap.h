#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class ComponentContainer;
class FaceAnimator;
class Item;

/// Changes the wearer's face for a moment when a worn mask is tapped.
class FacialExpressionOnMaskTap : public Behaviour {
 public:
  CharacterExpression newExpression = CharacterExpression::Surprised;
  Ref<Item> item;
  float duration = 1;  ///< Seconds.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnButtonTap();
  void SetActiveCharacter(Ref<ComponentContainer> newParent);
  void ResetActiveFaceAnimator(Ref<ComponentContainer> oldParent);

  Ref<FaceAnimator> activeFaceAnimator_;
};
