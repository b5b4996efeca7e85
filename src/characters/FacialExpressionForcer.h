#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class EffectObject;
class FaceAnimator;

/// While switched on, keeps one expression on every character and pet below a node. A button steps to the next.
class FacialExpressionForcer : public Behaviour {
 public:
  Ref<EffectObject> nextExpressionButton;
  Ref<Node> CharacterParent;

  void SetIsEnabled(bool enabled);
  void OnButtonTap();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void LateTick() override;
  void Show(CharacterExpression expression) const;

  CharacterExpression currentExpression_ = CharacterExpression::Neutral;
  bool isForcing_ = false;
  int childCount_ = 0;
  List<Ref<FaceAnimator>> faces_;
};
