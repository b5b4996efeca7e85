/*
 * Runs the rig from two event sources: the switch starts a fade in or out, and the animator's
 * frame changes pick new colours. Tick carries out one thing at a time, with a fade taking
 * precedence over a colour blend. ChangeColor sets target colours and the blink flag, and Blend
 * moves the cones to those targets and clears the flag. The lamps skip the blend and take a new
 * colour at once.
 */
#include "machines/ColoredSpotlightController.h"

#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(ColoredSpotlightController::Fade, None, FadeIn, FadeOut);
DESCRIBE(ColoredSpotlightController, Behaviour, innerSvgs, outerSvgs, innerLamps, outerLamps, buttonObject,
         iglooAnimator, spotLightColors, fadeSpeed, blinkSpeed, fadeMax);

constexpr float kConeAlpha = 0.8f;

void ColoredSpotlightController::OnActivate() {
  if (buttonObject) {
    buttonObject->Tappable.OnTurnedOn.Add(this, &ColoredSpotlightController::FadeIn);
    buttonObject->Tappable.OnTurnedOff.Add(this, &ColoredSpotlightController::FadeOut);
  }
  if (iglooAnimator) iglooAnimator->OnSwitchFrame.Add(this, &ColoredSpotlightController::ChangeColor);
}

void ColoredSpotlightController::OnDeactivate() {
  if (buttonObject) {
    buttonObject->Tappable.OnTurnedOn.Remove(this, &ColoredSpotlightController::FadeIn);
    buttonObject->Tappable.OnTurnedOff.Remove(this, &ColoredSpotlightController::FadeOut);
  }
  if (iglooAnimator) iglooAnimator->OnSwitchFrame.Remove(this, &ColoredSpotlightController::ChangeColor);
}

void ColoredSpotlightController::OnFirstFrame() {
  // Two colours are needed because the rig shows two at a time; ChangeColor makes the same check
  // before it uses the list.
  if (spotLightColors.Count() < 2) return;
  // Current and target start out equal, so there is nothing to blend until ChangeColor picks new
  // targets.
  currentColor = targetColor = spotLightColors[0];
  currentColor2 = targetColor2 = spotLightColors[1];
  if (!buttonObject) return;
  // The cones start dark in their first colours; a switch restored on fades them in.
  for (int i = 0; i < outerSvgs.Count(); ++i) {
    outerSvgs[i]->SetColor(currentColor);
    if (i < innerSvgs.Count()) innerSvgs[i]->SetColor(currentColor2);
  }
  SetAlphaOfAll(fadeAlpha);
}

void ColoredSpotlightController::FadeIn(bool, bool) {
  fadeState = Fade::FadeIn;
  // A blend interrupted by the fade starts its timer over once the fade is done, from the colours
  // reached so far.
  timer = 0;
}

void ColoredSpotlightController::FadeOut(bool, bool) {
  fadeState = Fade::FadeOut;
  timer = 0;
}

bool ColoredSpotlightController::SwitchedOn() const { return buttonObject && buttonObject->Tappable.IsOn(); }

void ColoredSpotlightController::SetAlphaOfAll(float alpha) {
  for (const auto* meshes : {&outerSvgs, &innerSvgs}) {
    for (const Ref<SvgMeshInterface>& mesh : *meshes) mesh->SetAlpha(alpha);
  }
}

void ColoredSpotlightController::Tick() {
  if (fadeState == Fade::FadeOut) {
    fadeAlpha -= Time::Delta() * fadeSpeed;
    if (fadeAlpha < 0) {
      fadeAlpha = 0;
      fadeState = Fade::None;
    }
    SetAlphaOfAll(fadeAlpha);
  } else if (fadeState == Fade::FadeIn) {
    fadeAlpha += Time::Delta() * fadeSpeed;
    if (fadeAlpha > fadeMax) {
      // Landing exactly on fadeMax matters, since ChangeColor refuses to act below it. At the
      // default speed of 2 and maximum of 0.9 the fade takes 0.45 seconds.
      fadeAlpha = fadeMax;
      fadeState = Fade::None;
    }
    SetAlphaOfAll(fadeAlpha);
  } else if (SwitchedOn() && blink) {
    Blend();
  }
}

// The current colours move on with every cone, so that the rig's colours ripple from the first cone to the last.
void ColoredSpotlightController::Blend() {
  // The timer serves as the blend factor and reaches 1 after 1 / blinkSpeed seconds, half a second
  // by default. By then the colours have arrived at their targets.
  timer += Time::Delta() * blinkSpeed;
  for (int i = 0; i < outerSvgs.Count(); ++i) {
    currentColor = Lerp(currentColor, targetColor, timer);
    outerSvgs[i]->SetColor(Extensions::WithAlpha(currentColor, kConeAlpha));
    currentColor2 = Lerp(currentColor2, targetColor2, timer);
    if (i < innerSvgs.Count()) innerSvgs[i]->SetColor(Extensions::WithAlpha(currentColor2, kConeAlpha));
  }
  if (timer < 1) return;
  timer = 0;
  blink = false;
}

void ColoredSpotlightController::ChangeColor(int) {
  // Colours change only on a fully lit rig. A change in the middle of a blend swaps the targets
  // while the timer runs on.
  if (fadeAlpha < fadeMax || !SwitchedOn() || spotLightColors.Count() < 2) return;
  // Both indices advance together from 0 and 1 and so stay neighbours: with three colours the
  // pairs run 1 and 2, 2 and 0, 0 and 1.
  colorIndex = (colorIndex + 1) % spotLightColors.Count();
  // What the lamps light takes their new colours as it is drawn.
  for (const Ref<SceneLamp>& lamp : innerLamps) {
    // The inner lamps share this index with the outer cones, and the outer lamps share the other
    // one with the inner cones.
    lamp->lightSource.lightColor = spotLightColors[colorIndex];
    lamp->lightSource.MarkDirty();
  }
  colorIndex2 = (colorIndex2 + 1) % spotLightColors.Count();
  for (const Ref<SceneLamp>& lamp : outerLamps) {
    lamp->lightSource.lightColor = spotLightColors[colorIndex2];
    lamp->lightSource.MarkDirty();
  }
  targetColor = spotLightColors[colorIndex];
  targetColor2 = spotLightColors[colorIndex2];
  blink = true;
}
