/*
 * Holds one expression on the faces below CharacterParent by setting it anew in every LateTick, so
 * a change made by other code earlier in the frame does not last. Tick collects the faces that
 * Show goes through. A tap only moves the stored expression on, and the faces take it in the next
 * LateTick while forcing is on.
 */
#include "characters/FacialExpressionForcer.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "graphics/animation/MeshAnimator.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

DESCRIBE(FacialExpressionForcer, Behaviour, nextExpressionButton, CharacterParent);

void FacialExpressionForcer::OnActivate() {
  if (nextExpressionButton)
    nextExpressionButton->StatelessTappable.OnTapped.Add(this, &FacialExpressionForcer::OnButtonTap);
}

void FacialExpressionForcer::OnDeactivate() {
  if (nextExpressionButton) {
    nextExpressionButton->StatelessTappable.OnTapped.Remove(this, &FacialExpressionForcer::OnButtonTap);
  }
}

/// The button shows the expression that comes next, frame by frame.
void FacialExpressionForcer::OnFirstFrame() {
  if (nextExpressionButton && nextExpressionButton->StepTappable.Animator) {
    currentExpression_ = static_cast<CharacterExpression>(nextExpressionButton->StepTappable.Animator->CurrentFrame);
  }
}

void FacialExpressionForcer::Tick() {
  // The search walks everything below the parent, so it runs only when the child count differs
  // from the last one seen.
  if (!CharacterParent || CharacterParent->ChildCount() == childCount_) return;
  childCount_ = CharacterParent->ChildCount();
  faces_.Clear();
  for (Ref<Character> character : CharacterParent->GetComponentsInChildren<Character>()) {
    faces_.Add(character->FaceAnimator);
  }
  for (Ref<Pet> pet : CharacterParent->GetComponentsInChildren<Pet>()) faces_.Add(pet->FaceAnimator);
}

void FacialExpressionForcer::LateTick() {
  if (isForcing_) Show(currentExpression_);
}

void FacialExpressionForcer::OnButtonTap() {
  // The remainder wraps the step round: from the last value, kCharacterExpressionCount - 1, it
  // leads back to 0.
  currentExpression_ =
      static_cast<CharacterExpression>((static_cast<int>(currentExpression_) + 1) % kCharacterExpressionCount);
}

void FacialExpressionForcer::SetIsEnabled(bool enabled) {
  isForcing_ = enabled;
  // Show makes the expression each face's default, so switching off has to set Neutral or the
  // forced one would remain.
  if (!enabled) Show(CharacterExpression::Neutral);
}

void FacialExpressionForcer::Show(CharacterExpression expression) const {
  for (Ref<FaceAnimator> face : faces_) {
    if (face) face->SetExpressionAndStay(expression, false, true);
  }
}
