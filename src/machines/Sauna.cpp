/*
 * Steps a heat value round a ring of three and makes the thermometer, steam and faces match it. A
 * tap reaches `HeatChanged` as a step of 1, and the first frame calls it with 0 to show the heat
 * that the button's current frame stands for. `currentParticles_` holds the steam made for the
 * heat on show, so that the next change can stop it.
 */
#include "machines/Sauna.h"

#include "characters/ExpressionSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(Sauna::SaunaHeatState, Plesant, Hot, Scorching);
DESCRIBE(Sauna::ParticleAtTransform, void, particleTransform, particleSystem);
DESCRIBE(Sauna::SaunaStateEffect, void, saunaHeatState, characterExpression, particles);
DESCRIBE(Sauna, Behaviour, heatButton, thermometerAnimator, expressionSurfaces, saunaStateEffects);

void Sauna::OnActivate() {
  if (heatButton) heatButton->StepTappable.OnTapped.Add(this, &Sauna::OnHeatTapped);
  currentParticles_.Clear();
}

void Sauna::OnDeactivate() {
  if (heatButton) heatButton->StepTappable.OnTapped.Remove(this, &Sauna::OnHeatTapped);
}

void Sauna::OnFirstFrame() {
  if (heatButton) currentHeatState_ = static_cast<SaunaHeatState>(heatButton->StepTappable.CurrentFrame % kHeats);
  HeatChanged(0);
}

void Sauna::HeatChanged(int step) {
  // Wraps round: from Scorching, (2 + 1) % 3 gives 0, which is Plesant again.
  const int heat = (static_cast<int>(currentHeatState_) + step) % kHeats;
  currentHeatState_ = static_cast<SaunaHeatState>(heat);
  if (thermometerAnimator) thermometerAnimator->Jump(heat);
  for (const Ref<ParticleSystem>& particles : currentParticles_) {
    if (particles) particles->Stop();
  }
  currentParticles_.Clear();
  const int found = saunaStateEffects.FindIndex(
      [&](const SaunaStateEffect& entry) { return entry.saunaHeatState == currentHeatState_; });
  // A heat without an entry has no steam, since the old was stopped above, and leaves the faces as
  // they were.
  if (found < 0) return;
  const SaunaStateEffect* effect = &saunaStateEffects[found];
  for (const ParticleAtTransform& pair : effect->particles) {
    if (!pair.particleSystem || !pair.particleTransform) continue;
    const Ref<ParticleSystem> steam = Instantiate(pair.particleSystem, pair.particleTransform);
    currentParticles_.Add(steam);
    steam->Play();
  }
  for (const Ref<ExpressionSurface>& bench : expressionSurfaces) {
    if (!bench) continue;
    bench->SetExpression(effect->characterExpression);
    bench->UpdateExpressions();
  }
}
