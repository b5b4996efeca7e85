/*
 * Replaces a lamp's own fade with one that can be cut short. It hooks itself into the lamp's light
 * on creation, after which the light hands over its fading in and its switching off. Turning on
 * runs a routine; turning off acts at once, and stops a routine still under way through `cancel`.
 */
#include "presentation/light/LightSourceExtender.h"

#include "graphics/animation/MeshAnimator.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"

DESCRIBE(LightSourceExtender, Behaviour, LightSourceExtendee);

void LightSourceExtender::OnCreate() { LightSourceExtendee->lightSource.LightSourceExtender = this; }

void LightSourceExtender::TurnOn() {
  cancel = false;
  LightSourceExtendee->StartCountedRoutine(_TurnOn());
}

void LightSourceExtender::TurnOff() {
  if (!SceneLighting::Instance()) return;
  LightSource& light = LightSourceExtendee->lightSource;
  if (!light.isTurnedOn) CancelTurnOn();
  light.ShowLit(false);
  light.Contribute(light.sceneBrightnessMin);
}

Routine LightSourceExtender::_TurnOn() {
  if (!SceneLighting::Instance()) co_return Log::Info("instance == null");
  const Ref<LightSource> light = &LightSourceExtendee->lightSource;
  const Ref<MeshAnimator> animator = LightSourceExtendee->Tappable.Animator;
  const float start = light->sceneBrightnessCurrent;
  for (float elapsed = 0; elapsed < light->ToggleTime;) {
    // Not tested on the first pass, when the animator may still be complete from an earlier run.
    if (elapsed > 0 && animator && animator->IsComplete) break;
    elapsed += Time::Delta();
    light->Contribute(Lerp(start, light->sceneBrightnessMax, elapsed / light->ToggleTime));
    co_await NextFrame();
    if (cancel) {
      light->isTurnedOn = false;
      co_return;
    }
  }
  // Needed after an early break, which can leave the brightness short of its maximum.
  light->Contribute(light->sceneBrightnessMax);
  light->ShowLit(true);
}
