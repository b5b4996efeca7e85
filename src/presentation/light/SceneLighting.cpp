#include "presentation/light/SceneLighting.h"

#include "frame/Intro.h"
#include "presentation/light/LightSource.h"
#include "presentation/sky/Sun.h"

DESCRIBE(SceneLighting, Behaviour, maxLightColor, minLightColor, waterColor, brightnessCalcMethod,
         shouldUseStaticLightingLegacyProp, globalLightLevel, nightness);
DESCRIBE_ENUM(SceneLighting::BrightnessCalcMethod, Average, AdditiveWithDiminishingReturns, Disabled);

namespace {

constexpr float kFullSceneBrightness = 70;
// Below the first light level a room begins to look like night through its windows, and below the second it is.
constexpr float kDuskLightLevel = 0.45f, kNightLightLevel = 0.15f;
// What is left by night of a room's light with all its lamps on.
constexpr float kNightDaylight = 0.4f;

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
  ++Changes;
  ShaderGlobals().SetColor("_WaterTint", waterColor);
  PublishWhiteLight();
}

void SceneLighting::OnFirstFrame() {
  hasOwnSky = static_cast<bool>(Sun::GetInstance());
  UpdateLights();
}

void SceneLighting::OnDestroyed() {
  if (instance_ != this) return;
  // The next scene may have no lighting, and must not inherit this one's night.
  instance_ = nullptr;
  OnlyAmbientLighting = true;
  ++Changes;
  PublishWhiteLight();
}

void SceneLighting::OnAfterCameraRender() {
  if (OnlyAmbientLighting) return;
  for (const auto light : LightSource::LightSources) light->isDirty = false;
  // Lit things keep their colours until a lamp comes or goes again.
  LightSource::LightSourcesPreviousAmount = LightSource::LightSources.Count();
}

void SceneLighting::UpdateLights() {
  ++Changes;
  const float ratio = CalculateLightLevelRatio(brightnessCalcMethod);
  // With no sky of its own, a room by night is dimmer: its lamps light their corners of it, and where they are not
  // counted, it is dim all over and what glows stands out.
  const bool night = !hasOwnSky && !Sun::IsDay();
  // A level asked for takes the place of the lamps' level, counted or not: a room asked for 0 is dark by day too.
  const bool unlit = std::isnan(ratio) && !night && !lightLevelOverride;
  if (unlit) {
    globalLightColor = Color::White();
  } else {
    globalLightLevel = lightLevelOverride.value_or(std::isnan(ratio) ? 1 : ratio) * (night ? kNightDaylight : 1);
    const auto [darkest, brightest] = colorOverrides.value_or(std::pair(minLightColor, maxLightColor));
    globalLightColor = Lerp(darkest, brightest, globalLightLevel);
  }
  if (unlit || OnlyAmbientLighting) ShaderGlobals().SetColor("_GlobalLight", globalLightColor);
  ShaderGlobals().SetColor("_ParticleLight", globalLightColor);
  PublishNightness(unlit);
}

void SceneLighting::PublishNightness(bool unlit) {
  if (hasOwnSky) return;
  const float dark = unlit ? 0 : InverseLerp(kDuskLightLevel, kNightLightLevel, globalLightLevel);
  nightness = std::max(Sun::IsDay() ? 0.f : 1.f, dark);
  ShaderGlobals().SetFloat("_GlobalDayNight", nightness);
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
