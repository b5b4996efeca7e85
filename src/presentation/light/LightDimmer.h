#pragma once

#include "engine/Engine.h"

class EffectObject;
class InputSlider;
class SceneLamp;

/// Dims and colours lamps with a slider, whose bottom switches their button off.
class LightDimmer : public Behaviour {
 public:
  struct DimmableLamp {
    Ref<SceneLamp> Lamp;
    // The lamp at full strength.
    float BaseBrightnessMax = 0;
    float BaseBrightness = 0;
    float BaseLightRange = 0;

    void SetBaseValues();
    void DimValues(float dim, Color from, Color to) const;
  };

  List<DimmableLamp> dLamps;
  Ref<InputSlider> slider;
  Ref<EffectObject> lampButton;
  Color fromColor{0.65f, 0.35f, 0.2f};  ///< With the slider at 0.
  Color toColor{0.65f, 0.6f, 0.55f};

  void UpdateLightStrength(float value);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Routine ApplySliderNextFrame();

  float lastValue = 0;
};
