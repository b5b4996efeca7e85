#pragma once

#include "engine/Engine.h"

/// Turns the lamps that are on into the location's ambient light. It stands on the main camera.
class SceneLighting : public Behaviour {
 public:
  enum class BrightnessCalcMethod { Average, AdditiveWithDiminishingReturns, Disabled };

  Color maxLightColor = Color32(255, 233, 216);
  Color minLightColor = Color32(91, 113, 128);
  Color waterColor{0.36f, 0.7f, 0.68f};
  BrightnessCalcMethod brightnessCalcMethod = BrightnessCalcMethod::Average;
  bool shouldUseStaticLightingLegacyProp = false;  ///< Turns `Average` into `Disabled` when loaded.

  Color globalLightColor = Color::White();
  float globalLightLevel = 0;  ///< From 0, dark, to 1.
  /// How far the windows show the night, from 0 to 1: the night outside, or a room whose lamps are out.
  float nightness = 0;

  /// One colour serves everything, and objects are not lit one by one.
  static inline bool OnlyAmbientLighting = true;

  /// Grows whenever what lights a thing may have changed: the scene's colour or level, a lamp that came, went, moved,
  /// switched or took another colour, strength or reach, or another lighting. Lit things keep their looks while it
  /// stays.
  static inline uint64_t Changes = 1;

  static Ref<SceneLighting> Instance() { return instance_; }

  void UpdateLights();
  void EnableLightColorOverrides(Color minColor, Color maxColor);
  void EnableLightLevelOverride(float level);
  void DisableLightLevelOverride();

  /// Not a number when there is no level to speak of.
  static float CalculateLightLevelRatio(BrightnessCalcMethod method);
  static float CalcAdditiveLightingWithDiminishingReturns(float value, float max);
  static bool TooBadForPerObjectLigting();

  void OnAfterCameraRender() override;

 protected:
  void OnAfterAssetLoad() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static inline Ref<SceneLighting> instance_;

  std::optional<std::pair<Color, Color>> colorOverrides;  ///< Min and max.
  std::optional<float> lightLevelOverride;
  bool hasOwnSky = false;  ///< Its sun turns the windows to night, and the lamps leave them alone.

  void PublishNightness(bool unlit);
};
