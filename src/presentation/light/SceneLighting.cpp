#include "presentation/light/SceneLighting.h"

#include "frame/Intro.h"
#include "presentation/light/LightSource.h"

DESCRIBE(SceneLighting, Behaviour, maxLightColor, minLightColor, waterColor, brightnessCalcMethod,
         shouldUseStaticLightingLegacyProp);
DESCRIBE_ENUM(SceneLighting::BrightnessCalcMethod, Average, AdditiveWithDiminishingReturns, Disabled);

namespace {

constexpr float kFullSceneBrightness = 70;

void PublishWhiteLight() {
  ShaderGlobals().SetColor("_GlobalLight", Color::White());
  ShaderGlobals().SetColor("_ParticleLight", Color::White());
}

}  // namespace

void SceneLighting::OnAfterAssetLoad() {
  if (!shouldUseStaticLightingLegacyProp || brightnessCalcMethod != BrightnessCalcMethod::Average) return;
  brightnessCalcMethod = BrightnessCalcMethod::Disabled;
  shouldUseStaticLightingLegacyProp = false;
}

void SceneLighting::OnCreate() {
  OnlyAmbientLighting = TooBadForPerObjectLigting() || brightnessCalcMethod == BrightnessCalcMethod::Disabled;
  instance_ = this;
  ShaderGlobals().SetColor("_WaterTint", waterColor);
  PublishWhiteLight();
}

void SceneLighting::OnDestroyed() {
  if (instance_ != this) return;
  // The next scene may have no lighting, and must not inherit this one's night.
  instance_ = nullptr;
  OnlyAmbientLighting = true;
  PublishWhiteLight();
}

void SceneLighting::OnAfterCameraRender() {
  if (OnlyAmbientLighting) return;
  for (const auto light : LightSource::LightSources) light->isDirty = false;
  // Lit things keep their colours until a lamp comes or goes again.
  LightSource::LightSourcesPreviousAmount = LightSource::LightSources.Count();
}

void SceneLighting::UpdateLights() {
  const float ratio = CalculateLightLevelRatio(brightnessCalcMethod);
  if (std::isnan(ratio)) {
    globalLightColor = Color::White();
  } else {
    globalLightLevel = lightLevelOverride.value_or(ratio);
    const auto [darkest, brightest] = colorOverrides.value_or(std::pair(minLightColor, maxLightColor));
    globalLightColor = Lerp(darkest, brightest, globalLightLevel);
  }
  if (std::isnan(ratio) || OnlyAmbientLighting) ShaderGlobals().SetColor("_GlobalLight", globalLightColor);
  ShaderGlobals().SetColor("_ParticleLight", globalLightColor);
}

void SceneLighting::EnableLightColorOverrides(Color minColor, Color maxColor) {
  colorOverrides = {minColor, maxColor};
  UpdateLights();
}

void SceneLighting::EnableLightLevelOverride(float level) {
  lightLevelOverride = level;
  UpdateLights();
}

void SceneLighting::DisableLightLevelOverride() {
  lightLevelOverride.reset();
  UpdateLights();
}

float SceneLighting::CalculateLightLevelRatio(BrightnessCalcMethod method) {
  float current = 0, most = 0;
  for (const auto light : LightSource::LightSources) {
    current += light->sceneBrightnessCurrent;
    most += light->sceneBrightnessMax;
  }
  switch (method) {
    case BrightnessCalcMethod::Average: return most == 0 ? NAN : current / most;
    case BrightnessCalcMethod::AdditiveWithDiminishingReturns:
      return CalcAdditiveLightingWithDiminishingReturns(current, kFullSceneBrightness);
    case BrightnessCalcMethod::Disabled: return NAN;
  }
  throw std::out_of_range("There is no brightness method " + EnumName(method));
}

float SceneLighting::CalcAdditiveLightingWithDiminishingReturns(float value, float max) {
  constexpr float kHeadStart = 16;  // Skips the steepest part of the root.
  const auto curve = [&](float brightness) { return std::sqrt((brightness + kHeadStart) / (max + kHeadStart)); };
  return InverseLerp(curve(0), 1, curve(value));
}

bool SceneLighting::TooBadForPerObjectLigting() { return Intro::IsLowEndDevice; }
