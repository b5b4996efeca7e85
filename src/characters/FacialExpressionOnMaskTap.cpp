/*
 * Remembers the face that wears the item, kept up to date by the item's attach and detach events,
 * and shows newExpression on it when the item is tapped. Detaching clears the face, so a tap on an
 * item that nobody wears does nothing.
 */
#include "characters/FacialExpressionOnMaskTap.h"

#include "characters/FaceAnimator.h"
#include "characters/MaskSpot.h"
#include "objects/Item.h"

DESCRIBE(FacialExpressionOnMaskTap, Behaviour, newExpression, item, duration);

void FacialExpressionOnMaskTap::OnActivate() {
  item->StatelessTappable.OnTapped.Add(this, &FacialExpressionOnMaskTap::OnButtonTap);
  item->OnAttachedTo.Add(this, &FacialExpressionOnMaskTap::SetActiveCharacter);
  item->OnDetachedTo.Add(this, &FacialExpressionOnMaskTap::ResetActiveFaceAnimator);
}

void FacialExpressionOnMaskTap::OnDeactivate() {
  // The item may be gone before this behaviour is, and then there is nothing to unsubscribe from.
  if (!item) return;
  item->StatelessTappable.OnTapped.Remove(this, &FacialExpressionOnMaskTap::OnButtonTap);
  item->OnAttachedTo.Remove(this, &FacialExpressionOnMaskTap::SetActiveCharacter);
  item->OnDetachedTo.Remove(this, &FacialExpressionOnMaskTap::ResetActiveFaceAnimator);
}

void FacialExpressionOnMaskTap::SetActiveCharacter(Ref<ComponentContainer> newParent) {
  // Being attached to something other than a MaskSpot leaves the remembered face unchanged.
  if (auto spot = newParent.As<MaskSpot>()) activeFaceAnimator_ = spot->FaceAnimator;
}

void FacialExpressionOnMaskTap::ResetActiveFaceAnimator(Ref<ComponentContainer> /*oldParent*/) {
  activeFaceAnimator_ = {};
}

void FacialExpressionOnMaskTap::OnButtonTap() {
  if (activeFaceAnimator_) activeFaceAnimator_->SetExpressionTemporarily(newExpression, duration, false);
}
