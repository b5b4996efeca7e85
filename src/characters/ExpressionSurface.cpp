/*
 * Gives characters an expression when they arrive on a surface and a neutral one when they leave.
 * Attach and detach events of the `VudizSurface` drive it, and for an arriving character it also
 * listens to both hands, so that a character put into or taken out of a hand is treated like one
 * that arrives or leaves. `characters_` remembers whom to refresh in `UpdateExpressions`.
 */
#include "characters/ExpressionSurface.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/Hand.h"
#include "placement/VudizSurface.h"

DESCRIBE(ExpressionSurface, Behaviour, expression);

void ExpressionSurface::OnActivate() {
  surface_ = GetComponent<VudizSurface>();
  surface_->OnAttachPost.Add(this, &ExpressionSurface::ObjectAttached);
  surface_->OnDetachPost.Add(this, &ExpressionSurface::ObjectDetached);
}

void ExpressionSurface::OnDeactivate() {
  if (!surface_) return;
  surface_->OnAttachPost.Remove(this, &ExpressionSurface::ObjectAttached);
  surface_->OnDetachPost.Remove(this, &ExpressionSurface::ObjectDetached);
}

void ExpressionSurface::OnFirstFrame() {
  for (Ref<ComponentContainer> thing : surface_->GetAttachedThings()) {
    if (auto character = thing.As<Character>()) characters_.Add(character);
  }
  UpdateExpressions();
}

void ExpressionSurface::UpdateExpressions() {
  // Iterates over a copy, so the list may change while faces are being set. References that have
  // become empty are skipped.
  for (Ref<Character> character : characters_.Copy()) {
    if (character) Enter(character);
  }
}

void ExpressionSurface::ObjectAttached(Ref<ComponentContainer> object) {
  auto character = object.As<Character>();
  if (!character) return;
  for (Ref<Hand> hand : {character->RightHand, character->LeftHand}) {
    if (!hand) continue;
    // Something already in the hand raises no receive event any more, so it is handled as if it
    // had just been received.
    if (hand->HoldingSomething()) ObjectAttachedToHand(hand->CurrentObject, hand);
    hand->OnRecieveObject.Add(this, &ExpressionSurface::ObjectAttachedToHand);
    hand->OnRemoveObject.Add(this, &ExpressionSurface::ObjectDetachedFromHand);
  }
  characters_.Add(character);
  Enter(character);
}

void ExpressionSurface::ObjectDetached(Ref<ComponentContainer> object) {
  auto character = object.As<Character>();
  if (!character) return;
  for (Ref<Hand> hand : {character->RightHand, character->LeftHand}) {
    if (!hand) continue;
    // A baby leaves together with its carrier, although it is still in the hand and no remove
    // event comes.
    if (hand->HoldingSomething()) ObjectDetachedFromHand(hand->CurrentObject, hand);
    hand->OnRecieveObject.Remove(this, &ExpressionSurface::ObjectAttachedToHand);
    hand->OnRemoveObject.Remove(this, &ExpressionSurface::ObjectDetachedFromHand);
  }
  characters_.Remove(character);
  Leave(character);
}

/// A carried baby is on the surface too.
void ExpressionSurface::ObjectAttachedToHand(Ref<PlaysetObject> object, Ref<Hand> /*hand*/) {
  auto character = object.As<Character>();
  if (!character) return;
  characters_.Add(character);
  Enter(character);
}

void ExpressionSurface::ObjectDetachedFromHand(Ref<PlaysetObject> object, Ref<Hand> /*hand*/) {
  auto character = object.As<Character>();
  if (!character) return;
  characters_.Remove(character);
  Leave(character);
}

void ExpressionSurface::Enter(Ref<Character> character) {
  // The face can refuse, for instance while its owner is sick. The character stays listed, so a
  // later `UpdateExpressions` tries again.
  character->FaceAnimator->SetExpressionAndStay(expression, true, true);
}

void ExpressionSurface::Leave(Ref<Character> character) {
  // The override is needed: without it, a face whose default is a menu expression refuses to go
  // back to neutral.
  character->FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, true, true);
}
