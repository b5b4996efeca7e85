/*
 * Starts and stops the warp's stars, black backdrop and sounds together. Every lever change checks
 * all the levers again, while a backdrop button ends a running warp and leaves the levers as they
 * are. The flag lastStateWasOn links the paths: it lets the ending play once, and tells the
 * delayed loop whether the warp still lasts.
 */
#include "puzzles/WarpSpeedSecret.h"

#include "engine/particles/ParticleSystem.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/scenery/ScenographyLayerController.h"
#include "tappables/EffectObject.h"

DESCRIBE(WarpSpeedSecret, Behaviour, levers, correctStates, starFieldParticles, scenographyButtons, blackBackground,
         layerController, activeIndex, startSound, loopSound, stopSound, fadeTime);

bool WarpSpeedSecret::AllLeversRight() const {
  for (int i = 0; i < levers.Count(); ++i) {
    // A missing lever, or one without an entry in correctStates, counts as wrong.
    if (!levers[i] || i >= correctStates.Count() || levers[i]->Tappable.State != correctStates[i]) return false;
  }
  return true;
}

void WarpSpeedSecret::SetBackdropAlpha(float alpha) {
  if (blackBackground) blackBackground->SetAlpha(alpha);
}

// A warp left on is shown again only on its own backdrop; a room without backdrops to change is always on it.
void WarpSpeedSecret::OnFirstFrame() {
  for (Ref<EffectObject> button : scenographyButtons) {
    if (button) button->StatelessTappable.OnTapped.Add(this, &WarpSpeedSecret::CallChangeBackground);
  }
  for (Ref<EffectObject> lever : levers) {
    if (!lever) continue;
    lever->Tappable.OnTurnedOn.Add(this, &WarpSpeedSecret::PullLever);
    lever->Tappable.OnTurnedOff.Add(this, &WarpSpeedSecret::PullLever);
  }
  const bool onItsBackdrop = !layerController || layerController->GetCurrentIndex() == activeIndex;
  if (AllLeversRight() && onItsBackdrop) {
    if (starFieldParticles) starFieldParticles->Play();
    SetBackdropAlpha(1);
    // This path does not go through PullLever, so the flag is set here; otherwise the first lever
    // pulled back would bring no fade and no stop sound.
    lastStateWasOn = true;
    loopSound.Play();
  } else {
    if (starFieldParticles) starFieldParticles->Stop();
    SetBackdropAlpha(0);
  }
}

void WarpSpeedSecret::OnDeactivate() {
  for (Ref<EffectObject> button : scenographyButtons) {
    if (button) button->StatelessTappable.OnTapped.Remove(this, &WarpSpeedSecret::CallChangeBackground);
  }
  for (Ref<EffectObject> lever : levers) {
    if (!lever) continue;
    lever->Tappable.OnTurnedOn.Remove(this, &WarpSpeedSecret::PullLever);
    lever->Tappable.OnTurnedOff.Remove(this, &WarpSpeedSecret::PullLever);
  }
}

void WarpSpeedSecret::PullLever(bool /*silently*/, bool /*remotely*/) {
  if (AllLeversRight()) {
    if (starFieldParticles) starFieldParticles->Play();
    StartRoutine(ChangeBackground(false));
    lastStateWasOn = true;
    startSound.Play();
    StartRoutine(PlayLoopDelayed());
    return;
  }
  if (starFieldParticles) starFieldParticles->Stop();
  // Only the pull that ends a warp fades the backdrop and sounds; moving levers between wrong
  // positions stays silent.
  if (lastStateWasOn) {
    StartRoutine(ChangeBackground(true));
    stopSound.Play();
  }
  lastStateWasOn = false;
  loopSound.Stop();
}

void WarpSpeedSecret::CallChangeBackground() {
  loopSound.Stop();
  // The levers are still right after this, so the warp comes back only when one is pulled away and
  // returned.
  if (!starFieldParticles || !starFieldParticles->IsEmitting()) return;
  starFieldParticles->Stop();
  StartRoutine(ChangeBackground(true));
  lastStateWasOn = false;
  stopSound.Play();
}

// A warp switched off during the start sound's rush gets no loop.
Routine WarpSpeedSecret::PlayLoopDelayed() {
  co_await Seconds{kLoopDelay};
  if (lastStateWasOn) loopSound.Play();
}

Routine WarpSpeedSecret::ChangeBackground(bool fadeOut) {
  for (float timer = fadeTime; timer > 0;) {
    co_await EndOfFrame{};
    timer -= Time::Delta();
    // With a fade time of 0.25 and frames of 0.1 seconds, the share runs 0.6, 0.2, -0.2. Fading in
    // gives 0.4, 0.8 and 1.2, and the clamp makes the last one exactly 1.
    const float share = fadeTime > 0 ? timer / fadeTime : 0;
    SetBackdropAlpha(Clamp01(fadeOut ? share : 1 - share));
  }
}
