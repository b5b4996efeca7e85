/*
 * Keeps a prop at rest until a character is put on the surface, and sends it back to rest once the
 * surface is empty. Attaching and detaching drive SetAwake, which opens or blocks the prop's touch
 * parser and makes its animator jump. The intercept takes the animator away from a prop that is
 * switched off at rest, and SetAwake gives it back from the reference kept on activation.
 */
#include "placement/SurfaceReceiveCharacterExtender.h"

#include "characters/Character.h"
#include "graphics/animation/MeshAnimator.h"
#include "tappables/EffectObject.h"

DESCRIBE(SurfaceReceiveCharacterExtender, VudizSurface, objectToActivate, onReceivedSound);

void SurfaceReceiveCharacterExtender::OnActivate() {
  VudizSurface::OnActivate();
  TappableObject& tappable = objectToActivate->Tappable;
  // After an intercept the prop may have no animator when this runs again, so an empty one must
  // not replace the reference already kept.
  if (tappable.Animator) animator_ = tappable.Animator;
  tappable.PreTurnedOff.Add(this, &SurfaceReceiveCharacterExtender::TurnedOffIntercept);
}

void SurfaceReceiveCharacterExtender::OnDeactivate() {
  VudizSurface::OnDeactivate();
  if (!objectToActivate) return;
  objectToActivate->Tappable.PreTurnedOff.Remove(this, &SurfaceReceiveCharacterExtender::TurnedOffIntercept);
}

void SurfaceReceiveCharacterExtender::OnFirstFrame() {
  VudizSurface::OnFirstFrame();
  SetAwake(false);
}

void SurfaceReceiveCharacterExtender::AttachThing(Ref<ComponentContainer> thing) {
  VudizSurface::AttachThing(thing);
  if (thing.Is<Character>()) SetAwake(true);
  onReceivedSound.Play();
}

void SurfaceReceiveCharacterExtender::DetachThing(Ref<ComponentContainer> thing) {
  VudizSurface::DetachThing(thing);
  // Things of any kind count here, so an awake prop stays awake after the character leaves if
  // something else is still on the surface.
  if (GetAttachedThings().Empty()) SetAwake(false);
}

void SurfaceReceiveCharacterExtender::SetAwake(bool awake) {
  TappableObject& tappable = objectToActivate->Tappable;
  if (tappable.TouchParser) tappable.TouchParser->TouchBusy = !awake;
  tappable.Animator = animator_;
  if (animator_) animator_->Jump(awake ? 0 : 1);
}

/// Without its animator, a prop that is switched off at rest keeps its resting look.
void SurfaceReceiveCharacterExtender::TurnedOffIntercept(bool /*silently*/, bool /*remotely*/) {
  if (!GetAttachedThings().Empty()) return;
  TappableObject& tappable = objectToActivate->Tappable;
  tappable.Animator = nullptr;
  if (tappable.TouchParser) tappable.TouchParser->TouchBusy = true;
}
