/*
 * Carries a copy of an expression icon after a finger and puts the expression on faces under it.
 * Init has to come first, as it stores the onApplied_ callback that a successful application
 * calls. Drag sets the target and tests the faces, while LateTick does the moving once
 * DetachFromBase has set detached_. The fields appliedCharacters_, applicationTime_ and
 * allowReApply_ together stop a face that stays under the copy from being tried again on each drag
 * step.
 */
#include "characters/CEDragApplier.h"

#include "characters/CEMenuAnalyticsFacade.h"
#include "characters/CEMenuAudioFacade.h"
#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/MaskSpot.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/UiRect.h"
#include "graphics/animation/UISvg.h"
#include "placement/CollisionArea.h"
#include "presentation/sky/Sun.h"

DESCRIBE(CEDragApplier, Behaviour, PositionTransform, ScaleTransform, TiltTransform, SpriteImage);

namespace {

constexpr float kOverlapRadius = 0.42f;
constexpr float kScaleDownTime = 0.14f;
constexpr float kApplicationWobble = 0.2f;
constexpr float kWobbleTime = 0.5f;  // Also how long a face must be left before it takes the expression again.
constexpr float kMoveSpeed = 30;
constexpr float kRotationSpeed = 10;
constexpr float kMaxSpeed = 16;  // UI units a frame that tilt it in full.
constexpr float kMaxTilt = 15;
constexpr float kDetachSpinTime = 1.5f;

}  // namespace

void CEDragApplier::Init(CharacterExpression expression, const SVGMeshResource::Reference& drawing,
                         AppliedAction onApplied) {
  expression_ = expression;
  onApplied_ = std::move(onApplied);
  SpriteImage->SetSvgReference(drawing);
  audioFacade_ = GetComponentInParent<CEMenuAudioFacade>(Search::IncludeInactive);
  analyticsFacade_ = GetComponentInParent<CEMenuAnalyticsFacade>(Search::IncludeInactive);
  node()->SetActive(true);
}

void CEDragApplier::DetachFromBase() {
  Tweens::LocalRotate(node(), {0, 0, 0}, kDetachSpinTime).SetEase(Ease::OutElastic);
  // Makes the present place the first target, so that LateTick holds the copy still until Drag
  // supplies a point.
  targetAnchoredPosition_ = PositionTransform->AnchoredPosition();
  detached_ = true;
}

void CEDragApplier::Drag(Vec2 worldPoint, Vec2 localPoint) {
  targetAnchoredPosition_ = localPoint;
  CollisionTest(worldPoint);
  autoScroller_.AutoScroll(HorizontalDirection::None, {worldPoint.x, worldPoint.y, 0});
}

CharacterExpression CEDragApplier::GetCexToApply() const {
  // Resolved at each attempt and not in Init, so a copy still held when day turns to night gives
  // the night smirk from then on.
  if (expression_ != CharacterExpression::EvilSmirkRelay) return expression_;
  return Sun::IsDay() ? CharacterExpression::EvilSmirkDay : CharacterExpression::EvilSmirkNight;
}

bool CEDragApplier::WasTriedLast(Ref<Character> character) const {
  return !appliedCharacters_.Empty() && appliedCharacters_.Last() == character;
}

/// Gives the expression to the first face under the copy that takes it.
void CEDragApplier::CollisionTest(Vec2 worldPoint) {
  const Circle touch{worldPoint, kOverlapRadius};
  bool overLastTried = false;
  for (Ref<Character> character : Character::AllInScene.Copy()) {
    if (!character || !character->MaskSpot || !character->MaskSpot->MaskArea) continue;
    if (!character->MaskSpot->MaskArea->OverlapsCircle(touch)) continue;
    // Noted before the attempt, because a refused face still counts as touched and must keep the
    // lock below shut.
    overLastTried = overLastTried || WasTriedLast(character);
    if (TryApplyExpressionToCharacter(character)) {
      DoBounce();
      break;
    }
  }
  // Opens the lock once the last tried face is clear of the touch and more than half a second has
  // passed since the last attempt.
  if (!overLastTried && Time::Now() - applicationTime_ > kWobbleTime) allowReApply_ = true;
}

bool CEDragApplier::TryApplyExpressionToCharacter(Ref<Character> character) {
  const CharacterExpression expression = GetCexToApply();
  if (WasTriedLast(character) && !allowReApply_) return false;
  const Ref<FaceAnimator> face = character->FaceAnimator;
  // Passes over a face tried earlier in this drag that still wears the expression. One that has
  // changed its expression since then is tried again.
  if (character->IsOnSideWalk ||
      (face->CurrentExpression() == expression && appliedCharacters_.Contains(character) && !allowReApply_)) {
    return false;
  }
  allowReApply_ = false;
  const CharacterExpression before = face->CurrentExpression();
  const bool applied = face->SetExpressionAndStay(expression, true, true);
  // Recorded after a refusal too, or the invalid sound would play again on each drag step over the
  // same face. Repeats are allowed, which keeps Last() the latest one tried.
  appliedCharacters_.Add(character);
  applicationTime_ = Time::Now();
  if (applied) {
    if (audioFacade_) audioFacade_->Apply(expression);
    onApplied_(character, before, expression);
  } else if (audioFacade_) {
    audioFacade_->Invalid.Play();
  }
  if (character->IsFantasy() && analyticsFacade_) analyticsFacade_->InvalidApplyOnFantasyCharacter(character);
  return applied;
}

void CEDragApplier::DoBounce() {
  if (scaleTween_.IsPlaying()) return;
  // Starts the punch from full size, whatever scale an earlier tween left behind.
  ScaleTransform->SetLocalScale(Vec3{1});
  scaleTween_ = Tweens::PunchScale(ScaleTransform, Vec3{kApplicationWobble}, kWobbleTime, 10, 1);
}

/// Follows the finger, and leans the way that it goes.
void CEDragApplier::LateTick() {
  if (!detached_) return;
  const Vec2 old = PositionTransform->AnchoredPosition();
  // At 60 frames a second the factor is 30 / 60, so half of the remaining gap closes in a frame.
  const Vec2 now = Lerp(old, targetAnchoredPosition_, Time::Delta() * kMoveSpeed);
  PositionTransform->SetAnchoredPosition(now);
  velocity_ = Lerp(velocity_, (now - old) / kMaxSpeed, Time::Delta() * kMoveSpeed);
  // A steady 8 units a frame brings velocity_.x to 8 / 16 = 0.5, and so a tilt of 7.5 degrees.
  // Moving left makes it negative.
  const float tilt = Lerp(0, kMaxTilt, std::abs(velocity_.x)) * (velocity_.x > 0 ? 1.f : -1.f);
  const Quat target = FromEuler({0, 0, tilt});
  TiltTransform->SetLocalRotation(Slerp(TiltTransform->LocalRotation(), target, Time::Delta() * kRotationSpeed));
}

void CEDragApplier::Release(bool directly) {
  autoScroller_.StopAutoScrolling();
  if (directly) {
    // Destroys the node within this call, so the return must follow at once without touching a
    // member.
    DestroyNow(node());
    return;
  }
  // A bounce still playing would write the same scale as the shrinking tween.
  scaleTween_.Kill();
  scaleTween_ = Tweens::Scale(ScaleTransform, 0.f, kScaleDownTime).SetEase(Ease::InBack).OnComplete(this, [this] {
    Destroy(node());
  });
}
