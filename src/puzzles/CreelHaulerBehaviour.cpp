/*
 * Runs a cycle that taps and time drive in turn. A tap lets the rope down and draws a delay, Tick
 * counts it out and calls CatchFish, and the next tap hauls the rope up. The shared state decides
 * what a tap does, and ToggleButton shows the empty frame in place of any other once the spawner
 * has run out.
 */
#include "puzzles/CreelHaulerBehaviour.h"

#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"

DESCRIBE(CreelHaulerBehaviour, FishingBehaviour, spawner, ropeAnimator, buttonAnimator, splashAnimator, rippleAnimator,
         buttonSound);

void CreelHaulerBehaviour::OnCreate() {
  AddParts(buttonSound);
  FishingBehaviour::OnCreate();
}

bool CreelHaulerBehaviour::IsEmpty() const {
  return !spawner || spawner->SpawnerComponent.GetRemainingSpawnCount() < 1;
}

float CreelHaulerBehaviour::RopeDuration() const {
  return ropeAnimator && ropeAnimator->Animation() ? ropeAnimator->Animation()->Duration() : 0;
}

void CreelHaulerBehaviour::ToggleButton(int buttonState) {
  if (buttonAnimator) buttonAnimator->Jump(IsEmpty() ? kButtonEmpty : buttonState);
}

void CreelHaulerBehaviour::Tapped() {
  switch (state) {
    case FishingState::None:
    case FishingState::Up:
      // Only letting down needs something left; a catch already made can still be hauled up.
      if (IsEmpty()) return;
      ropeAnimator->PlayFromFrame(0, 1);
      downSound.Play();
      ToggleButton(kButtonPressed);
      biteDelay = biteDelayRange.GetRandomValueInRange();
      biteCounter = 0;
      state = FishingState::Down;
      if (touchParser) touchParser->TouchBusy = true;
      break;
    case FishingState::Bite:
      ropeAnimator->PlayReversedFromFrame(ropeAnimator->LastIndex(), 1);
      ToggleButton(kButtonPressed);
      if (splashAnimator) splashAnimator->PlayFromFrame(0, 1);
      upSound.Play();
      if (rippleAnimator) {
        rippleAnimator->Stop();
        rippleAnimator->Jump(0);
      }
      KillParticle();
      state = FishingState::Up;
      break;
    case FishingState::Down: buttonSound.Play(); break;
  }
}

void CreelHaulerBehaviour::Tick() {
  if (state == FishingState::Down) {
    biteCounter += Time::Delta();
    // The ripple waits for the rope to finish, and the IsPlaying test keeps it from restarting
    // each tick.
    if (rippleAnimator && !rippleAnimator->IsPlaying() && ropeAnimator->IsComplete) {
      rippleAnimator->PlayFromFrame(0, 1);
      if (splashAnimator) splashAnimator->PlayFromFrame(0, 1);
    }
    // The delay counts from the end of the rope's run: with a delay of 3 and a rope of 2 seconds
    // the catch comes after 5.
    if (biteCounter > biteDelay + RopeDuration()) {
      biteCounter = 0;
      CatchFish();
    }
  }
  // An empty creel rests on frame 2, so with the rope still this runs each tick and brings frame 0
  // back once the spawner has something again.
  if (!ropeAnimator->IsPlaying() && buttonAnimator && buttonAnimator->CurrentIndex() != kButtonPressable &&
      state != FishingState::Down) {
    ToggleButton(kButtonPressable);
  }
}

void CreelHaulerBehaviour::CatchFish() {
  // Spawns before the button is set, so ToggleButton reads the count after this catch.
  if (spawner) spawner->SpawnerComponent.SpawnObject();
  state = FishingState::Bite;
  if (touchParser) touchParser->TouchBusy = false;
  SpawnParticle();
  ToggleButton(kButtonPressable);
}

void CreelHaulerBehaviour::OnFirstFrame() {
  FishingBehaviour::OnFirstFrame();
  ToggleButton(kButtonPressable);
  if (state == FishingState::Bite) {
    ropeAnimator->Jump(ropeAnimator->LastIndex());
    if (rippleAnimator) rippleAnimator->PlayFromFrame(0, 1);
    SpawnParticle();
  } else if (state == FishingState::Down) {
    ropeAnimator->Jump(ropeAnimator->LastIndex());
  }
}
