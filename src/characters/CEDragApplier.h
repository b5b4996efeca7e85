#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "graphics/svg/SVGMeshResource.h"
#include "placement/AutoScrolling.h"

namespace engine {
class UiRect;
}
class CEMenuAnalyticsFacade;
class CEMenuAudioFacade;
class Character;

/// The dragged copy of an icon, which gives its expression to every face that it touches.
class CEDragApplier : public Behaviour {
 public:
  using AppliedAction = Action<Ref<Character>, CharacterExpression /*before*/, CharacterExpression /*applied*/>;

  Ref<UiRect> PositionTransform;
  Ref<Node> ScaleTransform, TiltTransform;
  Ref<UISvg> SpriteImage;

  void Init(CharacterExpression expression, const SVGMeshResource::Reference& drawing, AppliedAction onApplied);
  void DetachFromBase();
  /// The same point in the location, and in the rectangle that the applier is in.
  void Drag(Vec2 worldPoint, Vec2 localPoint);
  /// Shrinks away, or goes at once.
  void Release(bool directly);

 private:
  void LateTick() override;
  CharacterExpression GetCexToApply() const;
  void CollisionTest(Vec2 worldPoint);
  bool TryApplyExpressionToCharacter(Ref<Character> character);
  bool WasTriedLast(Ref<Character> character) const;
  void DoBounce();

  CharacterExpression expression_ = CharacterExpression::Neutral;
  AppliedAction onApplied_;
  Ref<CEMenuAudioFacade> audioFacade_;
  Ref<CEMenuAnalyticsFacade> analyticsFacade_;
  List<Ref<Character>> appliedCharacters_;  ///< Those who refused too.
  float applicationTime_ = 0;
  bool allowReApply_ = false;
  bool detached_ = false;
  Vec2 targetAnchoredPosition_, velocity_;
  Tween scaleTween_;
  AutoScrolling autoScroller_;
};
