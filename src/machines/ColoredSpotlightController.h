#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;
class SceneLamp;

/// A rig of coloured spotlights that fades in and out with its switch, and changes colour in time with an animation.
class ColoredSpotlightController : public Behaviour {
 public:
  enum class Fade { None, FadeIn, FadeOut };

  List<Ref<SvgMeshInterface>> innerSvgs, outerSvgs;  ///< The cones; at least as many inner as outer.
  List<Ref<SceneLamp>> innerLamps, outerLamps;       ///< Their light follows the rig's colours.
  Ref<EffectObject> buttonObject;                    ///< On: lit. Without it the rig stays as it is.
  Ref<MeshAnimator> iglooAnimator;                   ///< Each frame it shows may change the colours.
  List<Color> spotLightColors;                       ///< At least two.
  float fadeSpeed = 2;                               ///< Alpha per second.
  float blinkSpeed = 2;                              ///< Colour changes per second.
  float fadeMax = 0.9f;                              ///< Alpha of the lit rig.

  void FadeIn(bool silently, bool remotely);
  void FadeOut(bool silently, bool remotely);
  void ChangeColor(int frame);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  bool SwitchedOn() const;
  void SetAlphaOfAll(float alpha);
  void Blend();

  Fade fadeState = Fade::None;
  float fadeAlpha = 0;
  int colorIndex = 0, colorIndex2 = 1;
  Color currentColor, currentColor2;
  Color targetColor, targetColor2;
  float timer = 0;
  bool blink = false;
};
