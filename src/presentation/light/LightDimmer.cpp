/*
 * Scales a list of lamps by a slider's value. The lamps' full strengths are recorded on the first
 * frame, and each slider change multiplies those records, not the current values, so that moves do
 * not compound. The slider's starting value is applied a frame later; other updates come from its
 * change event, which is listened to only while this is active.
 */
#include "presentation/light/LightDimmer.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"
#include "tappables/EffectObject.h"
#include "tappables/InputSlider.h"

DESCRIBE(LightDimmer, Behaviour, dLamps, slider, lampButton, fromColor, toColor);
DESCRIBE(LightDimmer::DimmableLamp, void, Lamp);

constexpr float kDimmingPitch = 0.8f;
constexpr float kBrighteningPitch = 1.5f;

// Must run before the first `DimValues`, which overwrites the brightness and range read here; run
// later, it would take dimmed values for full strength.
void LightDimmer::DimmableLamp::SetBaseValues() {
  const LightSource& light = Lamp->lightSource;
  BaseBrightnessMax = light.sceneBrightnessMax;
  BaseBrightness = light.brightness;
  BaseLightRange = light.lightRangeSquared;
}

void LightDimmer::DimmableLamp::DimValues(float dim, Color from, Color to) const {
  LightSource& light = Lamp->lightSource;
  light.sceneBrightnessCurrent = BaseBrightnessMax * dim;
  light.brightness = BaseBrightness * dim;
  // This is a squared distance: at 0.5 it halves, which leaves the radius at about 0.71 of its
  // full length.
  light.lightRangeSquared = BaseLightRange * dim;
  light.lightColor = Lerp(from, to, dim);
  light.MarkDirty();  // What it lights is lit anew as it is drawn.
  for (const auto mesh : light.LightingObjects) mesh->UpdateLightShader(Lamp->Tappable.IsOn());
}

void LightDimmer::OnActivate() { slider->OnValueChanged.Add(this, &LightDimmer::UpdateLightStrength); }

void LightDimmer::OnDeactivate() {
  if (slider) slider->OnValueChanged.Remove(this, &LightDimmer::UpdateLightStrength);
}

void LightDimmer::OnFirstFrame() {
  for (DimmableLamp& lamp : dLamps) lamp.SetBaseValues();
  StartRoutine(ApplySliderNextFrame());
}

Routine LightDimmer::ApplySliderNextFrame() {
  co_await NextFrame();
  UpdateLightStrength(slider->GetSliderValue());
}

void LightDimmer::UpdateLightStrength(float value) {
  if (value != lastValue) {
    PlaySoundLoop& sound = slider->GetOnMoveSound();
    // `lastValue` starts at 0, so a first value above it counts as brightening.
    sound.Parameters.Pitch = value < lastValue ? kDimmingPitch : kBrighteningPitch;
    if (sound.AudioParams && sound.AudioParams->Source) sound.AudioParams->Source->Pitch = sound.Parameters.Pitch;
  }
  if (value <= 0 && lampButton->Tappable.IsOn()) lampButton->Tappable.TurnOff(true, true);
  for (const DimmableLamp& lamp : dLamps) lamp.DimValues(value, fromColor, toColor);
  SceneLighting::Instance()->UpdateLights();
  lastValue = value;
}
