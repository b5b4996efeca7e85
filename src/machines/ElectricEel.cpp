/*
 * Starts and stops an eel's electricity animation, with one play when the eel is picked up and an
 * endless loop on request from its tank.
 */
#include "machines/ElectricEel.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"

DESCRIBE(ElectricEel, Behaviour, electricityAnimator, touchParser);

void ElectricEel::OnCreate() {
  ToggleElectricityState(false);
  if (touchParser) touchParser->OnPick.Add(this, &ElectricEel::WasPickedUp);
}

void ElectricEel::OnDestroyed() {
  if (touchParser) touchParser->OnPick.Remove(this, &ElectricEel::WasPickedUp);
}

void ElectricEel::ToggleElectricityState(bool on, int loop) {
  if (!electricityAnimator) return;
  // Stopping also puts the animation back on frame 0, its resting look.
  if (!on) return electricityAnimator->StopAtFrame(0);
  electricityAnimator->SetLoop(loop);
  electricityAnimator->PlayFromFrame(0, 1);
}

void ElectricEel::WasPickedUp(const VTouch& /*touch*/, bool /*inside*/) { ToggleElectricityState(true, 0); }
