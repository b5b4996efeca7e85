/*
 * Plays a start sound, a loop and a stop sound around a press and shows a node meanwhile, with
 * both kinds of release ending in LetGo.
 */
#include "tappables/HoldButton.h"

DESCRIBE(HoldButton, PlaysetObject, startSound, onHoldSound, stopSound, objectActiveWhenHeld);

void HoldButton::OnCreate() {
  AddParts(onHoldSound);
  PlaysetObject::OnCreate();
}

void HoldButton::OnPick(const VTouch& touch, bool inside) {
  PlaysetObject::OnPick(touch, inside);
  isDown_ = true;
  startSound.Play();
  if (objectActiveWhenHeld) objectActiveWhenHeld->SetActive(true);
}

void HoldButton::OnHold(const VTouch& touch, bool inside) {
  PlaysetObject::OnHold(touch, inside);
  if (!onHoldSound.IsPlaying) onHoldSound.Play();
  HoldButtonOnHold.Raise();
}

void HoldButton::OnRelease(const VTouch& touch, bool inside) {
  PlaysetObject::OnRelease(touch, inside);
  LetGo();
}

void HoldButton::OnForceRelease(const VTouch& touch, bool inside) {
  PlaysetObject::OnForceRelease(touch, inside);
  LetGo();
}

void HoldButton::LetGo() {
  // The flag is read and cleared in one step, so a second release, or one without a pick, raises
  // no event and plays no stop sound.
  if (!std::exchange(isDown_, false)) return;
  HoldButtonOnRelease.Raise();
  onHoldSound.Stop();
  stopSound.Play();
  if (objectActiveWhenHeld) objectActiveWhenHeld->SetActive(false);
}
