/*
 * Listens to the parser's events while active and turns them into calls on that parser's touch
 * manager: a pick begins a touch, holds and moves update it, a release ends it and a forced
 * release cancels it. The touch id ties the calls for one finger together. The manager is also
 * updated on each tick.
 */
#include "placement/VimoUITouches.h"

#include "placement/VimoUITouchInputParser.h"

DESCRIBE(VimoUITouches, Behaviour);

void VimoUITouches::OnActivate() {
  parser_ = GetComponent<VimoUITouchInputParser>();
  if (!parser_) return;
  KeloUITouchManager::IncreaseInstanceCount();
  parser_->OnPick.Add(this, &VimoUITouches::OnPick);
  parser_->OnHold.Add(this, &VimoUITouches::OnMoveOrHold);
  parser_->OnMove.Add(this, &VimoUITouches::OnMoveOrHold);
  parser_->OnRelease.Add(this, &VimoUITouches::OnRelease);
  parser_->OnForceRelease.Add(this, &VimoUITouches::OnForceRelease);
}

void VimoUITouches::OnDeactivate() {
  // Unset means that activation found no parser and so never raised the count. If a parser was
  // found but is gone by now, the count still has to drop, and just the unsubscribing is skipped.
  if (parser_.IsUnset()) return;
  KeloUITouchManager::DecreaseInstanceCount();
  if (!parser_) return;
  parser_->OnPick.Remove(this, &VimoUITouches::OnPick);
  parser_->OnHold.Remove(this, &VimoUITouches::OnMoveOrHold);
  parser_->OnMove.Remove(this, &VimoUITouches::OnMoveOrHold);
  parser_->OnRelease.Remove(this, &VimoUITouches::OnRelease);
  parser_->OnForceRelease.Remove(this, &VimoUITouches::OnForceRelease);
}

void VimoUITouches::Tick() {
  if (parser_) parser_->touchManager.Update();
}

void VimoUITouches::OnPick(const VTouch& touch, bool /*inside*/) {
  parser_->touchManager.BeginTouch(touch.TouchId, touch.Position);
}

void VimoUITouches::OnMoveOrHold(const VTouch& touch, bool /*inside*/) {
  parser_->touchManager.UpdateTouch(touch.TouchId, touch.Position);
}

void VimoUITouches::OnRelease(const VTouch& touch, bool /*inside*/) {
  parser_->touchManager.EndTouch(touch.TouchId, touch.Position);
}

void VimoUITouches::OnForceRelease(const VTouch& touch, bool /*inside*/) {
  parser_->touchManager.CancelTouch(touch.TouchId, touch.Position);
}
