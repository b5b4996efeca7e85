/*
 * Recomputes a mesh's alpha from the sky's day-to-night blend every tick, so it keeps no fade
 * state of its own; without a sun the alpha is left alone.
 */
#include "behaviours/FadeOnSunSwitchState.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/sky/Sun.h"

DESCRIBE(FadeOnSunSwitchState, Behaviour, showAtNight, svg, targetOpacity, setUnlit);

void FadeOnSunSwitchState::OnFirstFrame() {
  sun_ = Sun::GetInstance();
  svg->UpdateTransparencyShader(true, setUnlit);
}

void FadeOnSunSwitchState::Tick() {
  if (!sun_) return;
  const float nightness = sun_->GetDayToNightLerp();
  // At nightness 0.25 and targetOpacity 0.8 this gives 0.2 with showAtNight, else 0.6.
  svg->SetAlpha(targetOpacity * (showAtNight ? nightness : 1 - nightness));
}
