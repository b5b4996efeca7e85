/*
 * Turns a touch into the opening of the gate, and the gate's states into the button's action. The
 * touch handlers are bound only while the component is active. A release inside the button makes
 * it the panel's listener; from then on the panel reports its states here, and `FollowChange`
 * leads to `OnGatePassed` on success alone.
 */
#include "startscreen/ParentalGateButton.h"

#include "behaviours/Squash.h"
#include "kit/locale/Locale.h"
#include "kit/reachkit/ParentalLock.h"
#include "placement/TouchInputParser.h"
#include "startscreen/MenuFeedback.h"

using State = ParentalLockPanel::State;

void ParentalGateButton::OnCreate() {
  ComponentContainer::OnCreate();
  touchParser = GetComponent<TouchInputParser>();
  parentalLock = Scenes::Find<ParentalLockPanel>(Search::IncludeInactive);
  if (parentalLock) parentalLock->SetInfoText(Kelo::Locale::Locale::GetLocalizedString("VIMO_PARENTAL_LOCK_INFO_TEXT"));
}

void ParentalGateButton::OnActivate() {
  ComponentContainer::OnActivate();
  squash = GetComponent<Squash>();
  // Read before a touch can push the button, since `Push` replaces this value.
  if (squash) squashOriginalMax = squash->MaxAmount;
  if (!touchParser) return;
  touchParser->OnPick.Add(this, &ParentalGateButton::OnPick);
  touchParser->OnMove.Add(this, &ParentalGateButton::OnMove);
  touchParser->OnRelease.Add(this, &ParentalGateButton::OnRelease);
}

void ParentalGateButton::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (!touchParser) touchParser = GetComponent<TouchInputParser>();
  if (!touchParser) return;
  // Mirrors the three additions in `OnActivate`; a handler left behind would be bound twice after
  // the next activation.
  touchParser->OnPick.Remove(this, &ParentalGateButton::OnPick);
  touchParser->OnMove.Remove(this, &ParentalGateButton::OnMove);
  touchParser->OnRelease.Remove(this, &ParentalGateButton::OnRelease);
}

void ParentalGateButton::SetPushed() {
  if (squash) MenuFeedback::Push(*squash);
}

void ParentalGateButton::SetUnpushed() {
  if (squash) MenuFeedback::Release(*squash, squashOriginalMax);
}

void ParentalGateButton::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) { SetPushed(); }

void ParentalGateButton::OnMove(const VTouch& /*touch*/, bool insideTouchArea) {
  // A finger that leaves the button loses the tap for good: sliding back in does not push it
  // again.
  if (insideTouchArea || lostTouch) return;
  SetUnpushed();
  lostTouch = true;
}

void ParentalGateButton::OnRelease(const VTouch& /*touch*/, bool insideTouchArea) {
  if (Kelo::ReachKit::ParentalLock::visible) return;
  if (insideTouchArea && !lostTouch) {
    OpenGate();
  } else {
    // Ends the lost touch, so that the next one can count as a tap.
    lostTouch = false;
  }
}

void ParentalGateButton::OpenGate() {
  MenuFeedback::PlayButtonClip();
  SetUnpushed();
  if (parentalLock) parentalLock->OpenFor(Ref<Component>(this));
}

void ParentalGateButton::ParentalLockAfterStateChange(State /*from*/, State to) {
  // The call comes from the panel with which `OpenGate` registered this button, so `parentalLock`
  // is taken to be set.
  parentalLock->FollowChange(to, Ref<Component>(this), [this](bool passed) {
    if (passed) OnGatePassed();
  });
}
