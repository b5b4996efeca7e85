/*
 * Waits for the tree's animation to end and then matches the decorations, light nodes and glow to
 * the button. Switching the button off darkens the light nodes and the tree's own switch at once,
 * while decorations and glow stop when an animation completes with the button off.
 */
#include "machines/XmasTreeButton.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(XmasTreeButton, Behaviour, buttonObject, treeAnimator, decorationsAnimator, glowAnimator, lightsObjects,
         treeObject);

void XmasTreeButton::OnActivate() {
  if (treeAnimator) treeAnimator->OnPlayComplete.Add(this, &XmasTreeButton::AnimationComplete);
  if (buttonObject) buttonObject->Tappable.OnTurnedOff.Add(this, &XmasTreeButton::TurnedOffButton);
}

void XmasTreeButton::OnDeactivate() {
  if (treeAnimator) treeAnimator->OnPlayComplete.Remove(this, &XmasTreeButton::AnimationComplete);
  if (buttonObject) buttonObject->Tappable.OnTurnedOff.Remove(this, &XmasTreeButton::TurnedOffButton);
}

// Runs the same step once at the start, so a button that begins on or off gets matching
// decorations without waiting for an animation.
void XmasTreeButton::OnFirstFrame() { AnimationComplete(); }

void XmasTreeButton::AnimationComplete() {
  // A missing button counts as off.
  const bool on = buttonObject && buttonObject->Tappable.IsOn();
  if (!on) {
    if (decorationsAnimator) decorationsAnimator->Stop();
    if (glowAnimator) glowAnimator->Stop();
  } else {
    if (decorationsAnimator) decorationsAnimator->PlayFromFrame(0);
    for (const Ref<Node>& lights : lightsObjects) {
      if (lights) lights->SetActive(true);
    }
    if (glowAnimator) glowAnimator->PlayFromFrame(0);
  }
  SetTree(on);
}

void XmasTreeButton::TurnedOffButton(bool /*silently*/, bool /*remotely*/) {
  for (const Ref<Node>& lights : lightsObjects) {
    if (lights) lights->SetActive(false);
  }
  SetTree(false);
}

void XmasTreeButton::SetTree(bool on) {
  if (!treeObject) return;
  treeObject->Tappable.SetState(on ? TappableObject::StateEnum::On : TappableObject::StateEnum::Off, true);
  // The busy flag is the inverse of the state, so it is set while the tree is off.
  if (const Ref<TouchInputParser> parser = treeObject->touchParser) parser->TouchBusy = !on;
}
