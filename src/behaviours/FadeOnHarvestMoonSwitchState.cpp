/*
 * Sets a mesh's alpha once at the start, then changes it only while the sky turns. The sun
 * announces each change of the harvest moon, and a routine then follows the sun's own rotation
 * progress until its rotation time has run out.
 */
#include "behaviours/FadeOnHarvestMoonSwitchState.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/sky/Sun.h"

DESCRIBE(FadeOnHarvestMoonSwitchState, Behaviour, showDuringHarvestMoon, svg, targetOpacity, setUnlit);

void FadeOnHarvestMoonSwitchState::OnFirstFrame() {
  svg->UpdateTransparencyShader(true, setUnlit);
  sun_ = Sun::GetInstance();
  if (sun_) sun_->OnChangeHarvestMoonState.Add(this, &FadeOnHarvestMoonSwitchState::OnChangeHarvestMoonState);
}

void FadeOnHarvestMoonSwitchState::OnDeactivate() {
  if (sun_) sun_->OnChangeHarvestMoonState.Remove(this, &FadeOnHarvestMoonSwitchState::OnChangeHarvestMoonState);
}

void FadeOnHarvestMoonSwitchState::LateTick() {
  // The exchange returns the old flag, so the alpha is set on the first late tick only; later ones
  // would overwrite a running fade.
  if (std::exchange(shownOnce_, true)) return;
  svg->SetAlpha(showDuringHarvestMoon && !Sun::HarvestMoonActivated() ? 0 : targetOpacity);
}

void FadeOnHarvestMoonSwitchState::OnChangeHarvestMoonState(bool isActivated) {
  // Fades in when the new state is the one the mesh is shown in: with showDuringHarvestMoon false,
  // the end of the harvest moon fades it in.
  StartRoutine(Fade(isActivated == showDuringHarvestMoon));
}

Routine FadeOnHarvestMoonSwitchState::Fade(bool in) {
  for (float left = sun_->RotationTime; left > 0; left -= Time::Delta()) {
    co_await EndOfFrame();
    const float progress = sun_->GetRotationProgress();
    // With targetOpacity 0.8 and progress 0.25, fading in gives 0.2 and fading out gives 0.6.
    svg->SetAlpha(targetOpacity * (in ? progress : 1 - progress));
  }
}
