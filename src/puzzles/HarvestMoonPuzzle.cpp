/*
 * Turns taps on two moon halves into a call to the sun, and the sun's answer back into halves and
 * glow. A tap changes the halves first; if the pair then disagrees with the sky, a delayed routine
 * toggles the moon and plays the rising effect. The sun's event also arrives when something else
 * changes the moon, so the halves follow it in OnChangeHarvestMoonState. TouchBusy covers the wait
 * before the toggle, and effectIsPlaying the show after it.
 */
#include "puzzles/HarvestMoonPuzzle.h"

#include "placement/TouchInputParser.h"
#include "presentation/sky/Sun.h"
#include "tappables/EffectObject.h"

DESCRIBE(HarvestMoonPuzzle, ComponentContainer, leftMoonPiece, rightMoonPiece, leftTouch, rightTouch, glow,
         activationParticles, activatePuzzleSound, deactivatePuzzleSound, moonRisingSound, firstPuzzleTap,
         moonHalvesDelay, particleDelay, activationDelay, litUpDelay);

namespace {

// A missing half counts as unlit, so a puzzle without both halves never calls the moon.
bool IsLit(Ref<EffectObject> half) { return half && half->Tappable.IsOn(); }

void Light(Ref<EffectObject> half, bool lit, bool silently) {
  if (!half) return;
  lit ? half->Tappable.TurnOn(silently) : half->Tappable.TurnOff(silently);
}

}  // namespace

void HarvestMoonPuzzle::OnCreate() {
  AddParts(activatePuzzleSound, deactivatePuzzleSound, moonRisingSound, firstPuzzleTap);
  ComponentContainer::OnCreate();
}

void HarvestMoonPuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  if (leftTouch) leftTouch->OnPick.Add(this, &HarvestMoonPuzzle::TapLeftMoonPiece);
  if (rightTouch) rightTouch->OnPick.Add(this, &HarvestMoonPuzzle::TapRightMoonPiece);
}

void HarvestMoonPuzzle::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (leftTouch) leftTouch->OnPick.Remove(this, &HarvestMoonPuzzle::TapLeftMoonPiece);
  if (rightTouch) rightTouch->OnPick.Remove(this, &HarvestMoonPuzzle::TapRightMoonPiece);
  if (sun) sun->OnChangeHarvestMoonState.Remove(this, &HarvestMoonPuzzle::OnChangeHarvestMoonState);
}

void HarvestMoonPuzzle::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  sun = Sun::GetInstance();
  if (sun) {
    sun->OnChangeHarvestMoonState.Add(this, &HarvestMoonPuzzle::OnChangeHarvestMoonState);
  } else {
    Log::Warning("{} has no sun to call the harvest moon with", NodeName());
  }
  if (glow) glow->SetActive(Sun::HarvestMoonActivated());
  SetTouchBusy(false);
  // The sky decides at the start: with the moon up both halves are lit, silently, whatever they
  // were before.
  if (Sun::HarvestMoonActivated()) {
    Light(leftMoonPiece, true, true);
    Light(rightMoonPiece, true, true);
  } else if (IsLit(leftMoonPiece) && IsLit(rightMoonPiece)) {
    // Both lit without the moon: a save made while it was on its way. A single lit half stays lit.
    Light(leftMoonPiece, false, true);
    Light(rightMoonPiece, false, true);
  }
}

void HarvestMoonPuzzle::TapLeftMoonPiece(const VTouch& /*touch*/, bool /*inside*/) {
  if ((sun && sun->GetIsRotating()) || effectIsPlaying) return;
  TapMoonPiece(leftMoonPiece, rightMoonPiece);
}

/// The right half is served while the rising effect still plays, once the sky has stopped turning.
void HarvestMoonPuzzle::TapRightMoonPiece(const VTouch& /*touch*/, bool /*inside*/) {
  if (sun && sun->GetIsRotating()) return;
  TapMoonPiece(rightMoonPiece, leftMoonPiece);
}

// Lighting works on one half, putting out on both. With only the left lit, a tap on the right
// completes the pair, while a tap on the left puts it out with the deactivation sound.
void HarvestMoonPuzzle::TapMoonPiece(Ref<EffectObject> tapped, Ref<EffectObject> other) {
  if (!tapped) return;
  PlayRandomClip* sound = nullptr;
  if (!IsLit(tapped)) {
    Light(tapped, true, false);
    sound = IsLit(other) ? &activatePuzzleSound : &firstPuzzleTap;
  } else {
    Light(tapped, false, false);
    Light(other, false, false);
    if (glow) glow->SetActive(false);
    sound = &deactivatePuzzleSound;
  }
  sound->Play();
  TryToggleHarvestMoon(IsLit(leftMoonPiece), IsLit(rightMoonPiece));
}

void HarvestMoonPuzzle::TryToggleHarvestMoon(bool leftOn, bool rightOn) {
  const bool both = leftOn && rightOn;
  // One lit half under a moonless sky already agrees with it, so nothing happens. Two lit halves
  // without a moon, or none with it up, start the routine.
  if (Sun::HarvestMoonActivated() == both || !sun) return;
  SetTouchBusy(true);
  StartRoutine(DelayedOnStateForPuzzle(true));
}

void HarvestMoonPuzzle::OnChangeHarvestMoonState(bool isActivated) {
  if (isActivated) {
    // This second routine only waits moonHalvesDelay and frees the touch, which can happen before
    // the rising effect has ended.
    StartRoutine(DelayedOnStateForPuzzle(false));
    return;
  }
  // Sent away, by the halves or by a tap on the sky: both halves go out.
  if (IsLit(leftMoonPiece)) Light(leftMoonPiece, false, false);
  if (IsLit(rightMoonPiece)) Light(rightMoonPiece, false, false);
  if (glow) glow->SetActive(false);
}

// With the default delays the moon is toggled at 0.5 s, the particles start at once, the glow and
// sound follow at 0.75 s, and the touch is freed at 3.75 s at the latest. Sending the moon away
// skips the effect.
Routine HarvestMoonPuzzle::DelayedOnStateForPuzzle(bool toggleMoon) {
  co_await Seconds{moonHalvesDelay};
  if (toggleMoon && sun) {
    // Read before the toggle, since afterwards it would no longer tell a rise from a farewell.
    const bool wasOn = Sun::HarvestMoonActivated();
    sun->ToggleHarvestMoon(1);
    if (!wasOn) {
      effectIsPlaying = true;
      co_await Seconds{particleDelay};
      if (activationParticles) activationParticles->Play();
      co_await Seconds{litUpDelay};
      if (glow) glow->SetActive(true);
      moonRisingSound.Play();
      co_await Seconds{activationDelay};
      effectIsPlaying = false;
    }
  }
  SetTouchBusy(false);
}

void HarvestMoonPuzzle::SetTouchBusy(bool busy) {
  if (leftTouch) leftTouch->TouchBusy = busy;
  if (rightTouch) rightTouch->TouchBusy = busy;
}
