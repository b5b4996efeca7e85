/*
 * Runs a launch for each of three buttons. Turning a button on marks it busy and starts a routine
 * that burns the fuse, fires the rocket, and after a second delay turns the button off and frees
 * it. Each launch is a routine of its own, so those of different buttons can overlap.
 */
#include "rides/FireworksController.h"

#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(FireworksController, Behaviour, button1, button2, button3, singleFireworkParticles1, singleFireworkParticles2,
         singleFireworkParticles3, fuseParticles1, fuseParticles2, fuseParticles3, effectDelay, buttonResetDelay);

FireworksController::Launcher FireworksController::LauncherAt(int index) const {
  switch (index) {
    case 0: return {button1, singleFireworkParticles1, fuseParticles1};
    case 1: return {button2, singleFireworkParticles2, fuseParticles2};
    // Any index other than 0 or 1 yields the third launcher.
    default: return {button3, singleFireworkParticles3, fuseParticles3};
  }
}

void FireworksController::OnActivate() {
  if (button1) button1->Tappable.OnTurnedOn.Add(this, &FireworksController::OnButton1);
  if (button2) button2->Tappable.OnTurnedOn.Add(this, &FireworksController::OnButton2);
  if (button3) button3->Tappable.OnTurnedOn.Add(this, &FireworksController::OnButton3);
}

void FireworksController::OnDeactivate() {
  if (button1) button1->Tappable.OnTurnedOn.Remove(this, &FireworksController::OnButton1);
  if (button2) button2->Tappable.OnTurnedOn.Remove(this, &FireworksController::OnButton2);
  if (button3) button3->Tappable.OnTurnedOn.Remove(this, &FireworksController::OnButton3);
}

void FireworksController::OnFirstFrame() {
  for (int index = 0; index < 3; ++index) {
    const Ref<EffectObject> button = LauncherAt(index).button;
    if (!button) continue;
    button->Tappable.TurnOff(/*silently=*/true);
    SetReady(button, true);
  }
}

void FireworksController::SetReady(Ref<EffectObject> button, bool ready) {
  if (button && button->touchParser) button->touchParser->TouchBusy = !ready;
}

// A button restored on from a save launches too.
void FireworksController::Launch(int index) {
  // The button stays busy for both delays together: with an effectDelay of 2 and a
  // buttonResetDelay of 5 it is ready after 7 seconds.
  SetReady(LauncherAt(index).button, false);
  StartRoutine(LaunchRoutine(index));
}

Routine FireworksController::LaunchRoutine(int index) {
  const Launcher launcher = LauncherAt(index);
  if (launcher.fuse) launcher.fuse->Play();
  co_await Seconds{effectDelay};
  if (launcher.fuse) launcher.fuse->Stop();
  if (launcher.firework) launcher.firework->Play();
  co_await Seconds{buttonResetDelay};
  // A launch starts when a button turns on, so it has to be off again before it is marked ready;
  // turning off launches nothing.
  if (launcher.button) launcher.button->Tappable.TurnOff();
  SetReady(launcher.button, true);
}
